#pragma once

#include <QByteArray>
#include <QIODevice>

#include <optional>

// A picture's file may carry far more than its pixels: texts, comments, thumbnails and other metadata that
// the decoders would read, keep and convert at several times their size. Only what the pixels, their colours
// and their orientation need is handed to a decoder, and without a copy.

namespace pictureboard {

struct ByteRange {
    qsizetype start = 0;
    qsizetype length = 0;

    bool operator==(const ByteRange&) const = default;
};

/// Finds, one after another, the ranges of a PNG or a JPEG that its decoder needs, joining neighbours. Of
/// another format, or of bytes whose structure breaks off, the rest is kept whole, so that the decoder judges
/// it as before. It holds no list of them, so that a file cut into millions of parts costs no more than one
/// of a few.
class NeededParts {
public:
    NeededParts(const QByteArray& format, QByteArrayView bytes);

    /// The next range, or none after the last.
    std::optional<ByteRange> next();

private:
    enum class Form { Png, Jpeg, Whole };

    /// Steps over the part that begins at `m_at`, and says whether it is kept. Where the structure ends or
    /// breaks off, the part is all the rest.
    bool readPart();
    bool keepRest();
    bool readPngChunk();
    bool readJpegSegment();

    QByteArrayView m_bytes;
    Form m_form = Form::Whole;
    qsizetype m_at = 0;
    bool m_isDone = false;
    qsizetype m_profiles = 0;  ///< The bytes of colour profiles kept so far.
    bool m_isExifSeen = false;
};

/// Reads the needed parts of the bytes one after another, as if they were all there is. The bytes must
/// outlive it. Reading on from where it was costs only what is read.
class SplicedBytes : public QIODevice {
public:
    SplicedBytes(QByteArrayView bytes, const QByteArray& format);

    bool isSequential() const override { return false; }
    /// Counted when first asked for, which the decoders never do.
    qint64 size() const override;

protected:
    qint64 readData(char* data, qint64 most) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    void restart();

    QByteArrayView m_bytes;
    QByteArray m_format;
    NeededParts m_parts;
    ByteRange m_part;        ///< The part that the last read ended in.
    qint64 m_partStart = 0;  ///< Where it begins in what this device reads.
    mutable std::optional<qint64> m_size;
};

}  // namespace pictureboard
