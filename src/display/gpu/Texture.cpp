#include "display/gpu/Texture.h"

#include "display/Bitmaps.h"
#include "display/gpu/Gpu.h"
#include "platform/ImageLoading.h"

#include <atomic>

namespace pictureboard {
namespace {

constexpr int kSmallestReducedSide = 8;

std::atomic<int> liveCount = 0;

QImage fitForUpload(QImage image)
{
    if (const int side = largestImageSide(); std::max(image.width(), image.height()) > side)
        image = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_RGBA8888_Premultiplied
                                            : QImage::Format_RGBX8888);
    return image;
}

}  // namespace

struct Texture::Data {
    Data() { ++liveCount; }
    ~Data() { --liveCount; }
    Q_DISABLE_COPY_MOVE(Data)

    QSize size;
    QImage pixels;
    QString origin;
    std::unique_ptr<PageSlot> slot;
    std::optional<QPolygonF> outline;
    Texture half;
};

int liveTextures()
{
    return liveCount;
}

Texture::Texture(const QImage& image, const QString& origin)
{
    if (image.isNull())
        return;
    m_data = std::make_shared<Data>();
    m_data->pixels = fitForUpload(image);
    m_data->origin = origin;
    m_data->size = m_data->pixels.size();
}

Texture::Texture(const Weak& weak)
    : m_data(weak.lock())
{
}

Texture Texture::blank(QSize size)
{
    Texture texture;
    texture.m_data = std::make_shared<Data>();
    texture.m_data->size = size;
    return texture;
}

QSize Texture::size() const
{
    return m_data ? m_data->size : QSize(0, 0);
}

QImage Texture::image() const
{
    return m_data ? m_data->pixels : QImage();
}

QString Texture::origin() const
{
    return m_data ? m_data->origin : QString();
}

bool Texture::isOpaque() const
{
    return m_data->pixels.format() == QImage::Format_RGBX8888;
}

PageSlot& Texture::slot() const
{
    auto& slot = m_data->slot;
    if (slot && slot->isValid())
        return *slot;

    if (m_data->pixels.isNull()) {
        slot = TexturePages::takeWholePage(size());
    } else {
        // A picture made before OpenGL told its limit may exceed it: it keeps its size and loses detail.
        if (std::max(m_data->pixels.width(), m_data->pixels.height()) > largestImageSide())
            m_data->pixels = fitForUpload(m_data->pixels);
        slot = currentGpu().pages().take(m_data->pixels.size());
        slot->upload(m_data->pixels);
    }
    return *slot;
}

const QPolygonF& Texture::outline() const
{
    auto& outline = m_data->outline;
    if (!outline) {
        if (m_data->pixels.isNull() || isOpaque())
            outline = QPolygonF({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        else
            outline =
                QTransform::fromScale(1.0 / width(), 1.0 / height()).map(visibleOutline(m_data->pixels));
    }
    return *outline;
}

const Texture& Texture::reducedFor(double pixelsPerTexel) const
{
    if (pixelsPerTexel > 0.5 + 1e-6 || m_data->pixels.isNull() ||
        std::min(width(), height()) <= kSmallestReducedSide)
        return *this;
    if (!m_data->half)
        m_data->half =
            Texture(m_data->pixels.scaled(size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return m_data->half.reducedFor(pixelsPerTexel * 2);
}

}  // namespace pictureboard
