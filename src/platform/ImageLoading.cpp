#include "platform/ImageLoading.h"

#include "platform/Background.h"
#include "platform/Http.h"
#include "platform/JpegDecoding.h"
#include "platform/PictureParts.h"
#include "platform/Storage.h"
#include "platform/StoredOrientation.h"

#include <QColorSpace>
#include <QImageReader>
#include <QtEndian>

#include <atomic>
#include <mutex>

namespace pictureboard {

namespace {

constexpr int kLargestSide = 8192;
constexpr qint64 kMostPixels = 128'000'000;
constexpr int kLargestAllocationInMegabytes = 256;

std::atomic_int sideLimit = kLargestSide;
std::atomic_int decodeCount = 0;

Failure unreadable(const QString& why)
{
    return {why, FailureCause::Unreadable};
}

/// Whether the end marker follows the first scan. The segments before it are skipped by their lengths,
/// because they may hold a whole thumbnail.
bool isWholeJpeg(const QByteArray& bytes)
{
    constexpr qsizetype kMarkerSize = 2;
    qsizetype at = kMarkerSize;
    while ((at = bytes.indexOf('\xFF', at)) >= 0 && at + 2 * kMarkerSize <= bytes.size()) {
        const char kind = bytes[at + 1];
        if (kind == '\xDA')
            return bytes.indexOf("\xFF\xD9", at) >= 0;
        const bool isPadding = kind == '\xFF' || kind == '\0';
        at += isPadding ? 1 : kMarkerSize + qFromBigEndian<quint16>(bytes.constData() + at + kMarkerSize);
    }
    return false;
}

/// Whether the last block is followed by the trailer, with at most a little padding.
bool isWholeGif(const QByteArray& bytes)
{
    constexpr qsizetype kTail = 16;
    return bytes.right(kTail).contains(QByteArrayView("\0;", 2));
}

/// The JPEG and GIF decoders would fill in what is missing and report success.
bool isWhole(const QByteArray& format, const QByteArray& bytes)
{
    if (format == "jpeg")
        return isWholeJpeg(bytes);
    return format != "gif" || isWholeGif(bytes);
}

/// Only these decoders are given bytes from outside.
QByteArray formatOf(const QByteArray& bytes)
{
    if (bytes.startsWith("\x89PNG"))
        return "png";
    if (bytes.startsWith("\xFF\xD8"))
        return "jpeg";
    if (bytes.startsWith("GIF8"))
        return "gif";
    return bytes.startsWith("RIFF") ? "webp" : "";
}

/// PNG, GIF and WebP, in sRGB and as their orientation stores them.
Result<QImage> decodeByQt(QIODevice& bytes, const QByteArray& format, DecodingLimits limits)
{
    QImageReader reader(&bytes, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (qint64{size.width()} * size.height() > limits.mostPixels)
        return unreadable("the picture is too large");
    const int side = limits.largestSide;
    if (size.width() > side || size.height() > side)
        reader.setScaledSize(size.scaled(side, side, Qt::KeepAspectRatio).expandedTo({1, 1}));

    QImage image = reader.read();
    if (image.isNull())
        return unreadable(reader.errorString());
    // Pixels are sRGB everywhere else: a wide-gamut photo's colours would show dull or wrong.
    if (image.colorSpace().isValid() && image.colorSpace() != QColorSpace::SRgb)
        image.convertToColorSpace(QColorSpace::SRgb);
    return image;
}

Result<QImage> decodeNamed(const QString& name, const Result<QByteArray>& bytes, int largestSide)
{
    if (!bytes)
        return bytes.failure();
    auto image = decodeImage(*bytes, largestSide);
    if (!image)
        return Failure{name + ": " + image.failure().message, image.failure().cause};
    return image;
}

}  // namespace

int largestImageSide()
{
    return sideLimit;
}

void setLargestImageSide(int side)
{
    sideLimit = std::clamp(side, 1, kLargestSide);
}

void loadImage(const QString& address, QObject* context, Callback<QImage> done, int largestSide)
{
    if (!isWebAddress(address)) {
        const auto read = [=] { return readImage(address, largestSide); };
        runInBackground(context, read, std::move(done));
        return;
    }
    loadBytes(address, context, [=](const Result<QByteArray>& bytes) {
        const auto decode = [=] { return decodeNamed(address, bytes, largestSide); };
        runInBackground(context, decode, done);
    });
}

void loadImageFromPath(const QString& path, QObject* context, Callback<QImage> done, int largestSide)
{
    const auto decode = [=] { return decodeNamed(path, readPath(path), largestSide); };
    runInBackground(context, decode, std::move(done));
}

void loadBytes(const QString& address, QObject* context, Callback<QByteArray> done)
{
    const auto read = [address] { return readFile(address); };
    if (isWebAddress(address))
        sendRequest({.url = QUrl(address)}, context, std::move(done));
    else
        runInBackground(context, read, std::move(done));
}

Result<QImage> readImage(const QString& address, int largestSide)
{
    return decodeNamed(address, readFile(address), largestSide);
}

int decodedPictures()
{
    return decodeCount;
}

Result<QImage> decodeImage(const QByteArray& bytes, int largestSide)
{
    ++decodeCount;
    static std::once_flag limitSet;
    std::call_once(limitSet, QImageReader::setAllocationLimit, kLargestAllocationInMegabytes);

    const QByteArray format = formatOf(bytes);
    if (format.isEmpty())
        return unreadable("not a picture");
    if (!isWhole(format, bytes))
        return unreadable("the picture is cut short");

    // What the picture carries besides its pixels never reaches the decoder, which would hold it at several
    // times its size.
    SplicedBytes needed(bytes, format);
    const DecodingLimits limits{.largestSide = std::min(largestSide, largestImageSide()),
                                .mostPixels = kMostPixels};
    Result<QImage> decoded =
        format == "jpeg" ? decodeJpeg(needed, limits) : decodeByQt(needed, format, limits);
    if (!decoded)
        return decoded;
    // The bound on the size is a square, so it holds whichever way the picture is then turned.
    QImage image = transformed(*decoded, storedOrientation(bytes));
    *decoded = {};
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_RGBA8888_Premultiplied
                                            : QImage::Format_RGBX8888);
    return image;
}

}  // namespace pictureboard
