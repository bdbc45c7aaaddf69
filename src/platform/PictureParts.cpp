#include "platform/PictureParts.h"

#include <QtEndian>

namespace pictureboard {
namespace {

/// Colour profiles above this size are left out with the rest: no real one comes near it.
constexpr qsizetype kLargestProfile = 4 * 1024 * 1024;
constexpr qsizetype kLargestExif = 64 * 1024;

/// Collects the ranges to keep, joining neighbours.
class Parts {
public:
    void keep(qsizetype start, qsizetype length)
    {
        if (length <= 0)
            return;
        if (!m_ranges.isEmpty() && m_ranges.last().start + m_ranges.last().length == start)
            m_ranges.last().length += length;
        else
            m_ranges.append({start, length});
    }

    QList<ByteRange> ranges() && { return std::move(m_ranges); }

private:
    QList<ByteRange> m_ranges;
};

bool isAncillaryPngChunkNeeded(QByteArrayView type, qsizetype length, qsizetype& profiles)
{
    static const QList<QByteArrayView> colours{"tRNS", "gAMA", "cHRM", "sRGB", "sBIT"};
    if (colours.contains(type))
        return true;
    if (type == "iCCP")
        return (profiles += length) <= kLargestProfile;
    return type == "eXIf" && length <= kLargestExif;
}

/// The signature and every chunk up to the end chunk, less the ancillary ones that the pixels do not need.
QList<ByteRange> pngParts(QByteArrayView bytes)
{
    constexpr qsizetype kSignature = 8;
    constexpr qsizetype kFrame = 12;  // Length, type and checksum.
    Parts parts;
    parts.keep(0, kSignature);
    qsizetype at = kSignature;
    qsizetype profiles = 0;
    while (at + kFrame <= bytes.size()) {
        const qsizetype length = qFromBigEndian<quint32>(bytes.data() + at);
        const QByteArrayView type = bytes.sliced(at + 4, 4);
        if (length > bytes.size() - at - kFrame)
            break;
        const bool isCritical = type[0] >= 'A' && type[0] <= 'Z';
        if (isCritical || isAncillaryPngChunkNeeded(type, length, profiles))
            parts.keep(at, kFrame + length);
        at += kFrame + length;
        if (type == "IEND")
            return std::move(parts).ranges();
    }
    parts.keep(at, bytes.size() - at);
    return std::move(parts).ranges();
}

bool isApplicationSegmentNeeded(quint8 marker, QByteArrayView payload, bool& exifSeen, qsizetype& profiles)
{
    constexpr quint8 kJfif = 0xE0, kExif = 0xE1, kProfile = 0xE2, kAdobe = 0xEE;
    if (marker == kJfif || marker == kAdobe)
        return true;
    if (marker == kExif && payload.startsWith("Exif") && !exifSeen)
        return exifSeen = true;
    if (marker == kProfile && payload.startsWith("ICC_PROFILE"))
        return (profiles += payload.size()) <= kLargestProfile;
    return false;
}

/// Every segment up to the first scan and all from there on, less comments and the application segments
/// that hold neither the colour profile, the orientation nor what the colour transform needs.
QList<ByteRange> jpegParts(QByteArrayView bytes)
{
    constexpr qsizetype kMarker = 2;
    constexpr quint8 kStartOfScan = 0xDA, kComment = 0xFE, kFirstApplication = 0xE0, kLastApplication = 0xEF;
    Parts parts;
    parts.keep(0, kMarker);
    qsizetype at = kMarker;
    bool exifSeen = false;
    qsizetype profiles = 0;
    while (at + 2 * kMarker <= bytes.size() && bytes[at] == '\xFF') {
        const auto marker = static_cast<quint8>(bytes[at + 1]);
        if (marker == 0xFF) {  // Padding before a marker.
            ++at;
            continue;
        }
        if (marker == kStartOfScan)
            break;
        const qsizetype length = kMarker + qFromBigEndian<quint16>(bytes.data() + at + kMarker);
        if (length > bytes.size() - at)
            break;
        const QByteArrayView payload = bytes.sliced(at + 2 * kMarker, length - 2 * kMarker);
        const bool isMetadata =
            marker == kComment || (marker >= kFirstApplication && marker <= kLastApplication);
        if (!isMetadata || isApplicationSegmentNeeded(marker, payload, exifSeen, profiles))
            parts.keep(at, length);
        at += length;
    }
    parts.keep(at, bytes.size() - at);
    return std::move(parts).ranges();
}

}  // namespace

QList<ByteRange> neededParts(const QByteArray& format, QByteArrayView bytes)
{
    if (format == "png")
        return pngParts(bytes);
    if (format == "jpeg")
        return jpegParts(bytes);
    return {{0, bytes.size()}};
}

SplicedBytes::SplicedBytes(QByteArrayView bytes, QList<ByteRange> parts)
    : m_bytes(bytes)
    , m_parts(std::move(parts))
{
    for (const ByteRange& part : m_parts)
        m_size += part.length;
    open(QIODevice::ReadOnly);
}

qint64 SplicedBytes::readData(char* data, qint64 most)
{
    qint64 read = 0;
    qint64 partStart = 0;  // Where the part begins in what this device reads.
    for (const ByteRange& part : m_parts) {
        const qint64 from = pos() + read;
        if (read == most)
            break;
        if (from < partStart + part.length) {
            const qint64 offset = from - partStart;
            const qint64 count = std::min(most - read, part.length - offset);
            std::memcpy(data + read, m_bytes.data() + part.start + offset, count);
            read += count;
        }
        partStart += part.length;
    }
    return read;
}

}  // namespace pictureboard
