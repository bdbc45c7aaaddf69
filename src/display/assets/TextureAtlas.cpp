#include "display/assets/TextureAtlas.h"

#include "platform/ImageLoading.h"
#include "platform/Storage.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

#include <mutex>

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

/// The file that regions were cut from. Where they need their pixels again, as every region on the screen
/// does after the context was lost, it is read once for all those that ask before the program next waits for
/// events.
class CutFile : public std::enable_shared_from_this<CutFile> {
public:
    CutFile(QString address, QSize size)
        : m_address(std::move(address))
        , m_size(size)
    {
    }

    /// Null when the file no longer gives a picture of the size it had.
    QImage region(const QRect& region)
    {
        const std::scoped_lock lock(m_mutex);
        if (!m_picture) {
            const auto picture = readImage(m_address);
            m_picture = picture && picture->size() == m_size ? *picture : QImage();
            forgetLater();
        }
        return m_picture->isNull() ? QImage() : m_picture->copy(region);
    }

private:
    void forgetLater()
    {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [file = weak_from_this()] {
                if (const auto held = file.lock()) {
                    const std::scoped_lock lock(held->m_mutex);
                    held->m_picture.reset();
                }
            },
            Qt::QueuedConnection);
    }

    const QString m_address;
    const QSize m_size;
    std::mutex m_mutex;
    std::optional<QImage> m_picture;
};

Texture regionOf(const QImage& picture, const QRect& region, const std::shared_ptr<CutFile>& file,
                 const QString& origin)
{
    if (region.isEmpty())
        return {};
    if (!file)
        return Texture(picture.copy(region), origin);
    return Texture::rereadable(
        picture.copy(region), [file, region] { return file->region(region); }, origin);
}

}  // namespace

Result<TextureAtlas> TextureAtlas::cut(const QImage& picture, const QByteArray& description,
                                       const QString& origin)
{
    // Without an event loop to forget the file's picture again, the regions keep their pixels.
    const auto file = Texture::isRereadable(origin) && QCoreApplication::instance() != nullptr
                          ? std::make_shared<CutFile>(origin, picture.size())
                          : nullptr;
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
        atlas.m_regions.push_back({name, regionOf(picture, region, file, origin + ' ' + name)});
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
