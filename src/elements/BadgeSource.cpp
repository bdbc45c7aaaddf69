/*
 * Works out a badge's type, image and description from whatever its source provides. A source with
 * a type is located by it, mostly through the names of its textures; one without is judged by its
 * file's address and by signs of an atlas. Both ways end in a row of kTypes and the file naming of
 * filesBeside.
 */
#include "elements/BadgeSource.h"

#include "data/Main.h"
#include "data/records/SymbolStem.h"
#include "platform/Storage.h"

#include <array>

namespace pictureboard {
namespace {

enum class Place { App, Local, Web };

struct BadgeType {
    const char* text;
    bool isAtlas;
    Place place;
};

// Each pairing of atlas or single layer with a place has its row. The search in locateByFile
// dereferences its result unchecked, so a new place needs two rows here.
constexpr std::array kTypes{
    BadgeType{"one-layer-app", false, Place::App},      BadgeType{"one-layer-local", false, Place::Local},
    BadgeType{"one-layer-web", false, Place::Web},      BadgeType{"multi-layer-app", true, Place::App},
    BadgeType{"multi-layer-local", true, Place::Local}, BadgeType{"multi-layer-web", true, Place::Web},
};

Place placeOf(const QString& file)
{
    if (isWebAddress(file))
        return Place::Web;
    return isStorageAddress(file) ? Place::Local : Place::App;
}

/// An atlas lies beside the symbol's picture, and is named after it.
BadgeFiles filesBeside(const QString& picture, const BadgeType& type, const QString& xml)
{
    if (!type.isAtlas || type.place == Place::Web)
        return {type.text, type.isAtlas, picture, xml};
    // For example, "a/cat.png" leads to "a/cat_a.png" and "a/cat_a.xml", whatever description was
    // passed in. Four characters are cut off without a look at them, so the path must end in an
    // extension of that length.
    const QString base = picture.left(picture.size() - QLatin1StringView(".png").size());
    return {type.text, true, base + "_a.png", base + "_a.xml"};
}

BadgeFiles locateByFile(const BadgeSource& source)
{
    const bool isAtlas = source.textures.contains(kBadgeListSeparator) || !source.xml.isEmpty();
    const Place place = placeOf(source.file);
    const BadgeType& type = *std::ranges::find_if(
        kTypes, [&](const BadgeType& other) { return other.isAtlas == isAtlas && other.place == place; });
    // A single web layer has its image's address in the textures, not in the file.
    return filesBeside(place == Place::Web && !isAtlas ? source.textures : source.file, type, source.xml);
}

BadgeFiles locateByType(const BadgeSource& source)
{
    const auto type =
        std::ranges::find_if(kTypes, [&](const BadgeType& other) { return source.type == other.text; });
    if (type == kTypes.end())
        return {source.type, true, source.textures, source.xml};
    if (type->place == Place::Web)
        return filesBeside(source.textures, *type, source.xml);

    const QString path = cataloguePath(source.textures, Main::APP_SCALE);
    return filesBeside(type->place == Place::App ? path : storageAddress(path), *type, source.xml);
}

}  // namespace

BadgeFiles locateBadge(const BadgeSource& source)
{
    return source.type.isEmpty() ? locateByFile(source) : locateByType(source);
}

}  // namespace pictureboard
