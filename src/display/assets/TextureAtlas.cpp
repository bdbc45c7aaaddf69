#include "display/assets/TextureAtlas.h"

#include "platform/ImageLoading.h"
#include "platform/Storage.h"

#include <QXmlStreamReader>

namespace pictureboard {
namespace {

constexpr size_t kMostRegions = 1000;
/// Regions may overlap, but not multiply the picture's memory without limit.
constexpr qint64 kMostAreaFactor = 8;

QRect regionIn(const QImage& picture, const QXmlStreamAttributes& attributes)
{
    const auto number = [&](const char* name) {
        const double value = attributes.value(name).toDouble();
        return value > 0 ? static_cast<int>(std::min<double>(value, largestImageSide())) : 0;
    };
    return QRect(number("x"), number("y"), number("width"), number("height")) & picture.rect();
}

}  // namespace

Result<TextureAtlas> TextureAtlas::cut(const QImage& picture, const QByteArray& description,
                                       const QString& origin)
{
    TextureAtlas atlas;
    qint64 areaLeft = kMostAreaFactor * picture.width() * picture.height();
    QXmlStreamReader xml(description);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"SubTexture")
            continue;
        const QRect region = regionIn(picture, xml.attributes());
        areaLeft -= static_cast<qint64>(region.width()) * region.height();
        if (areaLeft < 0 || atlas.m_regions.size() == kMostRegions)
            return Failure{"the atlas has too many regions"};
        const QString name = xml.attributes().value("name").toString();
        atlas.m_regions.push_back(
            {name, region.isEmpty() ? Texture() : Texture(picture.copy(region), origin + ' ' + name)});
    }
    if (xml.hasError())
        return Failure{xml.errorString()};
    return atlas;
}

Result<TextureAtlas> TextureAtlas::read(const QString& pictureAddress, const QString& descriptionAddress)
{
    const auto picture = readImage(pictureAddress);
    if (!picture)
        return picture.failure();
    const auto description = readFile(descriptionAddress);
    if (!description)
        return description.failure();
    auto atlas = cut(*picture, *description, pictureAddress);
    if (!atlas)
        return Failure{descriptionAddress + ": " + atlas.failure().message, atlas.failure().cause};
    return atlas;
}

Texture TextureAtlas::texture(const QString& name) const
{
    const auto found = std::ranges::find(m_regions, name, &Region::name);
    return found == m_regions.end() ? Texture() : found->texture;
}

}  // namespace pictureboard
