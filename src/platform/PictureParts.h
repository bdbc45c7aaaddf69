#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QList>

// A picture's file may carry far more than its pixels: texts, comments, thumbnails and other metadata that
// the decoders would read, keep and convert at several times their size. Only what the pixels, their colours
// and their orientation need is handed to a decoder, and without a copy.

namespace pictureboard {

struct ByteRange {
    qsizetype start = 0;
    qsizetype length = 0;

    bool operator==(const ByteRange&) const = default;
};

/// The ranges of a PNG or a JPEG, in order, that its decoder needs. Of another format, or of bytes whose
/// structure breaks off, the rest is kept whole, so that the decoder judges it as before.
QList<ByteRange> neededParts(const QByteArray& format, QByteArrayView bytes);

/// Reads those ranges of the bytes one after another, as if they were all there is. The bytes must outlive
/// it.
class SplicedBytes : public QIODevice {
public:
    SplicedBytes(QByteArrayView bytes, QList<ByteRange> parts);

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_size; }

protected:
    qint64 readData(char* data, qint64 most) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArrayView m_bytes;
    QList<ByteRange> m_parts;
    qint64 m_size = 0;
};

}  // namespace pictureboard
