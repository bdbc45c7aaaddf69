#include "data/records/BackgroundValue.h"

#include "data/Main.h"
#include "data/StoredValues.h"

namespace pictureboard {

namespace {

constexpr QLatin1StringView kTilePrefix("st_");
constexpr int kLongestName = 10;

}  // namespace

BackgroundType typeBG(const QString& value)
{
    if (value.startsWith(kTilePrefix))
        return BackgroundType::Tile;
    if (value.size() > kLongestName)
        return BackgroundType::Photo;
    return value.endsWith("jpg") ? BackgroundType::Picture : BackgroundType::Color;
}

QString backgroundAddress(const QString& value)
{
    switch (typeBG(value)) {
    case BackgroundType::Tile:
        return "assets/patterns/" + value + ".jpg";
    case BackgroundType::Photo:
        return value;
    case BackgroundType::Picture:
        return Main::LOCALE + "/bg/" + value;
    case BackgroundType::Color:
        break;
    }
    return {};
}

Rgb backgroundColor(const QString& value)
{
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

QString backgroundThumbnail(const QString& value)
{
    if (typeBG(value) == BackgroundType::Tile)
        return "assets/patterns/t/" + value + ".jpg";
    return Main::LOCALE + "/bg/t/" + value;
}

}  // namespace pictureboard
