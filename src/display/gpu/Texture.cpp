#include "display/gpu/Texture.h"

#include "display/Bitmaps.h"
#include "display/Stage.h"
#include "display/gpu/Gpu.h"
#include "display/time/Clock.h"
#include "platform/Background.h"
#include "platform/ImageLoading.h"
#include "platform/Process.h"
#include "platform/Storage.h"

#include <QCoreApplication>

#include <atomic>

namespace pictureboard {
namespace {

constexpr int kSmallestReducedSide = 8;
/// How long no picture has to let go of its pixels for a burst of them, as when a board opens, to be over.
constexpr double kUploadsPause = 1;

std::atomic<int> liveCount = 0;
std::atomic<qint64> heldBytes = 0;

QImage fitForUpload(QImage image)
{
    if (const int side = largestImageSide(); std::max(image.width(), image.height()) > side)
        image = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_RGBA8888_Premultiplied
                                            : QImage::Format_RGBX8888);
    return image;
}

/// Most pixels were decoded on workers, and what they free lies in the workers' heaps, which keep it for
/// their next work; a page that grew for them leaves its old texels behind. Once a burst of uploads is over
/// it all goes back to the system.
void releaseWhenUploadsPause()
{
    static Job pending;
    pending.stop();
    pending = wallClock().delayCall(QCoreApplication::instance(), kUploadsPause, releaseFreedMemory);
}

}  // namespace

struct Texture::Data {
    Data() { ++liveCount; }
    ~Data()
    {
        --liveCount;
        heldBytes -= pixels.sizeInBytes();
    }
    Q_DISABLE_COPY_MOVE(Data)

    void keep(QImage image)
    {
        heldBytes += image.sizeInBytes() - pixels.sizeInBytes();
        pixels = std::move(image);
    }
    bool rereadable() const { return reread != nullptr; }

    QSize size;
    QImage pixels;  ///< Null once they are on the GPU, where `rereadable`. Set through `keep`.
    QString origin;
    Reread reread;  ///< Null where the pixels are kept.
    bool rereading = false;
    bool fileLost = false;  ///< It gave no picture of this size when it was read again.
    bool opaque = false;
    std::unique_ptr<PageSlot> slot;
    std::optional<QPolygonF> outline;
    Texture half;
};

int liveTextures()
{
    return liveCount;
}

qint64 heldPixelBytes()
{
    return heldBytes;
}

Texture::Texture(const QImage& image, const QString& origin)
{
    if (image.isNull())
        return;
    m_data = std::make_shared<Data>();
    m_data->keep(fitForUpload(image));
    m_data->origin = origin;
    m_data->size = m_data->pixels.size();
    m_data->opaque = m_data->pixels.format() == QImage::Format_RGBX8888;
}

Texture Texture::fromFile(const QImage& image, const QString& address)
{
    if (!isRereadable(address))
        return Texture(image, address);
    const auto reread = [address] {
        const auto again = readImage(address);
        return again ? *again : QImage();
    };
    return rereadable(image, reread, address);
}

Texture Texture::rereadable(const QImage& image, Reread reread, const QString& origin)
{
    Texture texture(image, origin);
    if (texture)
        texture.m_data->reread = std::move(reread);
    return texture;
}

bool Texture::isRereadable(const QString& address)
{
    return !isWebAddress(address) && localPath(address).has_value();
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
    if (!m_data || !m_data->pixels.isNull() || !m_data->rereadable())
        return m_data ? m_data->pixels : QImage();
    // The file may have gone since: then it gives a transparent picture of its size.
    const QImage again = m_data->reread();
    QImage pixels = again.isNull() ? QImage() : fitForUpload(again);
    if (pixels.size() != size()) {
        pixels = QImage(size(), QImage::Format_RGBA8888_Premultiplied);
        pixels.fill(Qt::transparent);
    }
    return pixels;
}

QString Texture::origin() const
{
    return m_data ? m_data->origin : QString();
}

void Texture::holdPixels() const
{
    if (m_data && m_data->rereadable()) {
        m_data->keep(image());
        m_data->reread = nullptr;
    }
}

bool Texture::isOpaque() const
{
    return m_data->opaque;
}

bool Texture::hasPixels() const
{
    return !m_data->pixels.isNull() || m_data->rereadable();
}

PageSlot& Texture::slot() const
{
    auto& slot = m_data->slot;
    if (slot && slot->isValid())
        return *slot;

    if (!hasPixels()) {
        slot = TexturePages::takeWholePage(size());
    } else {
        QImage pixels = image();
        // A picture made before OpenGL told its limit may exceed it: it keeps its size and loses detail.
        if (std::max(pixels.width(), pixels.height()) > largestImageSide())
            pixels = fitForUpload(pixels);
        outline();
        slot = currentGpu().pages().take(pixels.size());
        slot->upload(pixels);
        m_data->keep(m_data->rereadable() ? QImage() : pixels);
        releaseWhenUploadsPause();
    }
    return *slot;
}

const QPolygonF& Texture::outline() const
{
    auto& outline = m_data->outline;
    if (!outline) {
        if (!hasPixels() || isOpaque())
            outline = QPolygonF({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        else
            outline = QTransform::fromScale(1.0 / width(), 1.0 / height()).map(visibleOutline(image()));
    }
    return *outline;
}

const Texture& Texture::reducedFor(double pixelsPerTexel) const
{
    if (pixelsPerTexel > 0.5 + 1e-6 || !hasPixels() || std::min(width(), height()) <= kSmallestReducedSide) {
        // A picture that only its half showed of until now grows: the half stands in while its file is read.
        // A half that would have to be read itself does not: the picture is read at once, and only once.
        if (m_data->half && m_data->pixels.isNull() && m_data->rereadable() && !isUploaded() &&
            (m_data->half.isUploaded() || !m_data->half.m_data->pixels.isNull())) {
            if (!m_data->fileLost)
                readAgainLater();
            return m_data->half;
        }
        return *this;
    }
    if (!m_data->half && m_data->pixels.isNull() && m_data->rereadable() && isUploaded()) {
        // The frame does not wait for the file, or the atlas, to be read again: the whole stands in for its
        // half until it is, and for good where it no longer gives the picture.
        if (!m_data->fileLost)
            readAgainLater();
        return *this;
    }
    if (!m_data->half) {
        const QImage half = image().scaled(size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (m_data->rereadable()) {
            // The half is made again the same way from what the whole gives again.
            m_data->half = rereadable(half, [whole = m_data->reread, size = size()] {
                const QImage again = whole();
                const QImage pixels = again.isNull() ? QImage() : fitForUpload(again);
                return pixels.size() == size
                           ? pixels.scaled(size / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                           : QImage();
            });
            m_data->keep({});
        } else {
            m_data->half = Texture(half);
        }
    }
    return m_data->half.reducedFor(pixelsPerTexel * 2);
}

bool Texture::isUploaded() const
{
    return m_data->slot && m_data->slot->isValid();
}

void Texture::readAgainLater() const
{
    if (std::exchange(m_data->rereading, true))
        return;
    const auto arrived = [data = weak()](const QImage& again) {
        const auto held = data.lock();
        if (!held)
            return;
        held->rereading = false;
        QImage pixels = again.isNull() ? QImage() : fitForUpload(again);
        if (pixels.size() != held->size) {
            // The file has changed or gone: the half is all there is.
            held->fileLost = true;
            return;
        }
        held->keep(std::move(pixels));
        if (hasStage())
            currentStage().requestFrame();
    };
    runInBackground(QCoreApplication::instance(), m_data->reread, arrived);
}

}  // namespace pictureboard
