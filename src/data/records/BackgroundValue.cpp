/*
 * Sorts background values by their form alone and builds the matching image address, colour or
 * thumbnail address. The builders for tiles, pictures and colours produce texts that
 * backgroundType() sorts back into the same type.
 */
#include "data/records/BackgroundValue.h"

#include "data/Main.h"
#include "data/PictureScale.h"
#include "data/StoredValues.h"

namespace pictureboard {

namespace {

constexpr QLatin1StringView kTilePrefix("st_");
constexpr int kLongestName = 10;

}  // namespace

BackgroundType backgroundType(const QString& value)
{
    if (value.startsWith(kTilePrefix))
        return BackgroundType::Tile;
    // Built-in names and colours are short ("9.jpg" has 5 characters, "16777215" has 8), so a
    // longer text is an address. This comes before the test of the ending, since a photo's address
    // may end in "jpg" too.
    if (value.size() > kLongestName)
        return BackgroundType::Photo;
    return value.endsWith("jpg") ? BackgroundType::Picture : BackgroundType::Color;
}

QString backgroundAddress(const QString& value)
{
    switch (backgroundType(value)) {
    case BackgroundType::Tile:
        return atScale("assets/patterns/" + value + ".jpg", Main::APP_SCALE);
    case BackgroundType::Photo:
        return value;
    case BackgroundType::Picture:
        // Stretched over the stage.
        return sharpCopy(Main::LOCALE + "/bg/" + value, Main::stageSize());
    case BackgroundType::Color:
        break;
    }
    return {};
}

Rgb backgroundColor(const QString& value)
{
    // Text that is no number gives 0.
    return storedColor(value);
}

QString tileBackground(int number)
{
    return kTilePrefix + QString::number(number);
}

QString pictureBackground(int number)
{
    return QString::number(number) + ".jpg";
}

QString colorBackground(Rgb color)
{
    return QString::number(color);
}

QString backgroundThumbnail(const QString& value, QSizeF shown)
{
    // A tile's value lacks the ending, while a picture's already has it.
    const QString address = backgroundType(value) == BackgroundType::Tile
                                ? "assets/patterns/t/" + value + ".jpg"
                                : Main::LOCALE + "/bg/t/" + value;
    return sharpCopy(address, shown);
}

}  // namespace pictureboard
