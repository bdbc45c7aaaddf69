/*
 * Picks out of a PNG or JPEG the byte ranges that a decoder needs and presents them as one
 * continuous read-only device. NeededParts walks the structure part by part, forward only, and
 * hands out joined ranges through next(). SplicedBytes draws on it in readData(), keeping just the
 * current range and where that range begins in the spliced stream, and starts the walk again when
 * a read lies further back.
 */
#include "platform/PictureParts.h"

#include <QtEndian>

namespace pictureboard {
namespace {

/// Colour profiles above this size are left out with the rest: no real one comes near it.
constexpr qsizetype kLargestProfile = 4 * 1024 * 1024;
constexpr qsizetype kLargestExif = 64 * 1024;

/// A chunk's type as the number that its four letters make, which is quicker to compare.
constexpr quint32 chunkType(const char (&name)[5])
{
    // The casts to quint8 come first because a signed char with its high bit set would otherwise
    // fill the upper bits. "IEND" becomes 0x49454E44, which is what a big-endian read of the same
    // four bytes gives.
    return quint32(quint8(name[0])) << 24 | quint32(quint8(name[1])) << 16 | quint32(quint8(name[2])) << 8 |
           quint32(quint8(name[3]));
}

bool isAncillaryPngChunkNeeded(quint32 type, qsizetype length, qsizetype& profiles)
{
    switch (type) {
    case chunkType("tRNS"):
    case chunkType("gAMA"):
    case chunkType("cHRM"):
    case chunkType("sRGB"):
    case chunkType("sBIT"):
        return true;
    case chunkType("iCCP"):
        // The total grows even by a profile that is refused, so once the limit is passed no later
        // one is kept.
        return (profiles += length) <= kLargestProfile;
    case chunkType("eXIf"):
        return length <= kLargestExif;
    default:
        return false;
    }
}

bool isApplicationSegmentNeeded(quint8 marker, QByteArrayView payload, bool& exifSeen, qsizetype& profiles)
{
    constexpr quint8 kJfif = 0xE0, kExif = 0xE1, kProfile = 0xE2, kAdobe = 0xEE;
    if (marker == kJfif || marker == kAdobe)
        return true;
    // Only the first Exif segment is kept. A second one falls through to the end and is dropped.
    if (marker == kExif && payload.startsWith("Exif") && !exifSeen)
        return exifSeen = true;
    // A JPEG may spread its profile over several segments, so the limit applies to their sum.
    if (marker == kProfile && payload.startsWith("ICC_PROFILE"))
        return (profiles += payload.size()) <= kLargestProfile;
    return false;
}

}  // namespace

NeededParts::NeededParts(const QByteArray& format, QByteArrayView bytes)
    : m_bytes(bytes)
    , m_form(format == "png"    ? Form::Png
             : format == "jpeg" ? Form::Jpeg
                                : Form::Whole)
{
}

std::optional<ByteRange> NeededParts::next()
{
    std::optional<ByteRange> joined;
    while (!m_isDone) {
        const qsizetype start = m_at;
        if (!readPart()) {
            // The part just stepped over is not needed and m_at already lies behind it, so the
            // next call carries on from there.
            if (joined)
                return joined;
            continue;
        }
        if (!joined)
            joined = ByteRange{start, 0};
        // Measured from the range's start, so neighbours merge: a signature at 0 to 8 and a chunk
        // at 8 to 33 give {0, 33}.
        joined->length = m_at - joined->start;
    }
    return joined;
}

bool NeededParts::readPart()
{
    constexpr qsizetype kPngSignature = 8, kJpegStart = 2;
    // Empty bytes give one range of length zero, and after it none.
    if (m_form == Form::Whole || m_bytes.isEmpty())
        return keepRest();
    if (m_at == 0) {
        // Bytes shorter than the signature are taken whole here, and the next step finds no room
        // for a part and ends the walk.
        m_at = std::min(m_form == Form::Png ? kPngSignature : kJpegStart, m_bytes.size());
        return true;
    }
    return m_form == Form::Png ? readPngChunk() : readJpegSegment();
}

bool NeededParts::keepRest()
{
    m_at = m_bytes.size();
    m_isDone = true;
    return true;
}

/// Every chunk up to the end chunk, less the ancillary ones that the pixels do not need.
bool NeededParts::readPngChunk()
{
    constexpr qsizetype kFrame = 12;  // Length, type and checksum.
    if (m_at + kFrame > m_bytes.size())
        return keepRest();
    // Held in a signed 64-bit type, the length cannot turn negative. It counts the data alone: a
    // 13-byte chunk at 8 ends at 8 + 12 + 13 = 33.
    const qsizetype length = qFromBigEndian<quint32>(m_bytes.data() + m_at);
    const auto type = qFromBigEndian<quint32>(m_bytes.data() + m_at + 4);
    // Subtracting is sound because the check above has shown that the frame fits. A chunk that
    // claims more than is left ends the walk with the rest kept.
    if (length > m_bytes.size() - m_at - kFrame)
        return keepRest();
    constexpr quint32 kAncillaryBit = 0x20'00'00'00;  // The first letter in lower case.
    const bool isKept = (type & kAncillaryBit) == 0 || isAncillaryPngChunkNeeded(type, length, m_profiles);
    m_at += kFrame + length;
    // Whatever follows the end chunk is never handed out.
    m_isDone = type == chunkType("IEND");
    return isKept;
}

/// Every segment up to the first scan and all from there on, less comments and the application segments
/// that hold neither the colour profile, the orientation nor what the colour transform needs.
bool NeededParts::readJpegSegment()
{
    constexpr qsizetype kMarker = 2;
    constexpr quint8 kStartOfScan = 0xDA, kComment = 0xFE, kFirstApplication = 0xE0, kLastApplication = 0xEF;
    if (m_at + 2 * kMarker > m_bytes.size() || m_bytes[m_at] != '\xFF')
        return keepRest();
    const auto marker = static_cast<quint8>(m_bytes[m_at + 1]);
    if (marker == 0xFF) {  // Padding before a marker.
        ++m_at;
        // Drops one padding byte. The 0xFF after it is looked at next, and may be the one that
        // begins the marker.
        return false;
    }
    // The stored length counts its own two bytes but not the marker: a field of 16 makes a segment
    // of 18 bytes with a payload of 14.
    const qsizetype length = kMarker + qFromBigEndian<quint16>(m_bytes.data() + m_at + kMarker);
    // The compressed data after a start of scan carries no length to step by, so the walk stops
    // there. A field below 2 could not even cover itself.
    if (marker == kStartOfScan || length < 2 * kMarker || length > m_bytes.size() - m_at)
        return keepRest();
    const QByteArrayView payload = m_bytes.sliced(m_at + 2 * kMarker, length - 2 * kMarker);
    const bool isMetadata = marker == kComment || (marker >= kFirstApplication && marker <= kLastApplication);
    const bool isKept = !isMetadata || isApplicationSegmentNeeded(marker, payload, m_isExifSeen, m_profiles);
    m_at += length;
    return isKept;
}

SplicedBytes::SplicedBytes(QByteArrayView bytes, const QByteArray& format)
    : m_bytes(bytes)
    , m_format(format)
    , m_parts(format, bytes)
{
    open(QIODevice::ReadOnly);
}

qint64 SplicedBytes::size() const
{
    if (!m_size) {
        // Counted with a walk of its own, so that the place where reading stands is not disturbed.
        NeededParts counted(m_format, m_bytes);
        m_size = 0;
        while (const auto part = counted.next())
            *m_size += part->length;
    }
    return *m_size;
}

void SplicedBytes::restart()
{
    m_parts = NeededParts(m_format, m_bytes);
    m_part = {};
    m_partStart = 0;
}

qint64 SplicedBytes::readData(char* data, qint64 most)
{
    const qint64 from = pos();
    // Seeking moves only pos(). The walk cannot go back, so a position before the current range
    // starts it anew, while one further on is reached by the loop below.
    if (from < m_partStart)
        restart();
    qint64 read = 0;
    while (read < most) {
        const qint64 offset = from + read - m_partStart;
        // With ranges {0, 33} and {100, 50}, position 40 passes the first, leaves an offset of 7
        // in the second and is read from byte 107. An empty range is passed the same way.
        if (offset >= m_part.length) {
            const std::optional<ByteRange> next = m_parts.next();
            if (!next)
                break;
            // The length of the old range has to be added before the new range takes its place.
            m_partStart += m_part.length;
            m_part = *next;
            continue;
        }
        const qint64 count = std::min(most - read, m_part.length - offset);
        std::memcpy(data + read, m_bytes.data() + m_part.start + offset, count);
        read += count;
    }
    return read;
}

}  // namespace pictureboard
