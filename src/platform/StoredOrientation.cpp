#include "platform/StoredOrientation.h"

#include <QtEndian>

#include <array>

namespace pictureboard {
namespace {

using Transformation = QImageIOHandler::Transformation;

constexpr quint16 kOrientationTag = 0x0112;
constexpr qsizetype kTiffHeaderSize = 8;
constexpr qsizetype kEntrySize = 12;
constexpr qsizetype kValueInEntry = 8;  ///< After the tag, the type and the count.

/// By the orientation's value, 1 to 8.
constexpr std::array kTransformations{Transformation::TransformationNone,
                                      Transformation::TransformationMirror,
                                      Transformation::TransformationRotate180,
                                      Transformation::TransformationFlip,
                                      Transformation::TransformationFlipAndRotate90,
                                      Transformation::TransformationRotate90,
                                      Transformation::TransformationMirrorAndRotate90,
                                      Transformation::TransformationRotate270};

/// Reads a number of the TIFF data in their own byte order; nothing past their end.
template <typename Number>
std::optional<Number> numberAt(QByteArrayView tiff, qsizetype at)
{
    if (at < 0 || at + qsizetype(sizeof(Number)) > tiff.size())
        return std::nullopt;
    const char* place = tiff.data() + at;
    return tiff.startsWith("MM") ? qFromBigEndian<Number>(place) : qFromLittleEndian<Number>(place);
}

/// The orientation entry of the first directory of TIFF data, which is where EXIF keeps it.
QImageIOHandler::Transformations orientationInTiff(QByteArrayView tiff)
{
    // Some writers put the marker of a JPEG's EXIF segment in front.
    if (tiff.startsWith(QByteArrayView("Exif\0\0", 6)))
        tiff = tiff.sliced(6);
    if (!tiff.startsWith("MM") && !tiff.startsWith("II"))
        return Transformation::TransformationNone;
    const qsizetype directory = numberAt<quint32>(tiff, 4).value_or(0);
    const int entries = numberAt<quint16>(tiff, directory).value_or(0);
    for (int entry = 0; entry < entries && directory >= kTiffHeaderSize; ++entry) {
        const qsizetype at = directory + 2 + entry * kEntrySize;
        if (numberAt<quint16>(tiff, at) != kOrientationTag)
            continue;
        const int value = numberAt<quint16>(tiff, at + kValueInEntry).value_or(0);
        return value >= 1 && value <= int(kTransformations.size()) ? kTransformations[value - 1]
                                                                   : Transformation::TransformationNone;
    }
    return Transformation::TransformationNone;
}

/// The "eXIf" chunk, which belongs before the picture's data.
QByteArrayView exifOfPng(QByteArrayView bytes)
{
    constexpr qsizetype kSignatureSize = 8;
    constexpr qsizetype kFrameSize = 12;  // Length, type and checksum.
    for (qsizetype at = kSignatureSize; at + kFrameSize <= bytes.size();) {
        const qsizetype length = qFromBigEndian<quint32>(bytes.data() + at);
        const QByteArrayView type = bytes.sliced(at + 4, 4);
        if (type == "IDAT" || length > bytes.size() - at - kFrameSize)
            break;
        if (type == "eXIf")
            return bytes.sliced(at + 8, length);
        at += kFrameSize + length;
    }
    return {};
}

/// The first "Exif" application segment, which belongs before the first scan.
QByteArrayView exifOfJpeg(QByteArrayView bytes)
{
    constexpr qsizetype kMarkerSize = 2;
    constexpr char kStartOfScan = '\xDA', kExifSegment = '\xE1';
    for (qsizetype at = kMarkerSize; at + 2 * kMarkerSize <= bytes.size() && bytes[at] == '\xFF';) {
        const char marker = bytes[at + 1];
        if (marker == '\xFF') {  // Padding before a marker.
            ++at;
            continue;
        }
        const qsizetype length = kMarkerSize + qFromBigEndian<quint16>(bytes.data() + at + kMarkerSize);
        // A length field counts itself, so one below its own size is no segment.
        if (marker == kStartOfScan || length < 2 * kMarkerSize || length > bytes.size() - at)
            break;
        const QByteArrayView payload = bytes.sliced(at + 2 * kMarkerSize, length - 2 * kMarkerSize);
        if (marker == kExifSegment && payload.startsWith(QByteArrayView("Exif\0\0", 6)))
            return payload;
        at += length;
    }
    return {};
}

/// The "EXIF" chunk of the extended form, which may follow the picture.
QByteArrayView exifOfWebp(QByteArrayView bytes)
{
    constexpr qsizetype kFormHeaderSize = 12;
    constexpr qsizetype kChunkHeaderSize = 8;
    for (qsizetype at = kFormHeaderSize; at + kChunkHeaderSize <= bytes.size();) {
        const qsizetype length = qFromLittleEndian<quint32>(bytes.data() + at + 4);
        if (length > bytes.size() - at - kChunkHeaderSize)
            break;
        if (bytes.sliced(at, 4) == "EXIF")
            return bytes.sliced(at + kChunkHeaderSize, length);
        at += kChunkHeaderSize + length + length % 2;
    }
    return {};
}

}  // namespace

QImageIOHandler::Transformations storedOrientation(QByteArrayView bytes)
{
    if (bytes.startsWith("\x89PNG"))
        return orientationInTiff(exifOfPng(bytes));
    if (bytes.startsWith("\xFF\xD8"))
        return orientationInTiff(exifOfJpeg(bytes));
    if (bytes.startsWith("RIFF") && bytes.size() >= 12 && bytes.sliced(8, 4) == "WEBP")
        return orientationInTiff(exifOfWebp(bytes));
    return Transformation::TransformationNone;
}

QImage transformed(const QImage& image, QImageIOHandler::Transformations transformation)
{
    if (transformation == Transformation::TransformationRotate270)
        return image.transformed(QTransform().rotate(-90));
    QImage result = image.mirrored(transformation.testFlag(Transformation::TransformationMirror),
                                   transformation.testFlag(Transformation::TransformationFlip));
    if (transformation.testFlag(Transformation::TransformationRotate90))
        result = result.transformed(QTransform().rotate(90));
    return result;
}

}  // namespace pictureboard
