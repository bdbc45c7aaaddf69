/*
 * Checks decodeImage() on pictures built in memory, and loadImage() on a stored file. The helpers
 * encode a small picture with Qt and then splice hand-made metadata into its bytes: orientation,
 * oversized text or masses of tiny chunks. The tests compare sizes, pixels and peak memory with
 * what the plain picture gives. The limit on an image's side is shared by the whole process, so a
 * test that changes it has to put it back.
 */
#include "platform/ImageLoading.h"

#include "platform/Storage.h"
#include "support/platform/TemporaryHome.h"
#include "support/platform/Waiting.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImageWriter>
#include <QtEndian>

#include <gmock/gmock.h>

namespace pictureboard {
namespace {

// The sides differ so that a quarter turn shows in the size. qRgb() keeps the low byte of each
// product: x = 7 gives a red of 259, stored as 3.
QByteArray encoded(const char* format, QSize size = {64, 32})
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 37, y * 59, x * y));
    }
    QBuffer buffer;
    EXPECT_TRUE(picture.save(&buffer, format));
    return buffer.data();
}

/// One white pixel; Qt writes no GIFs.
const QByteArray kGif =
    QByteArray::fromHex("47494638396101000100800000ffffff0000002c00000000010001000002024401003b");

TEST(ImageLoading, WholePicturesDecodeAndTruncatedOnesDoNot)
{
    for (const QByteArray& bytes : {encoded("png"), encoded("jpeg"), encoded("webp"), kGif}) {
        SCOPED_TRACE(bytes.left(4).toHex().toStdString());
        const auto image = decodeImage(bytes);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->format(), QImage::Format_RGBX8888);
        // A decoder may fill in missing rows and report success, so even 90 percent must be
        // refused. Of the GIF's 35 bytes that leaves 31, which end just before its compressed
        // pixel.
        for (const int percent : {0, 10, 50, 90})
            EXPECT_FALSE(decodeImage(bytes.left(bytes.size() * percent / 100))) << percent;
    }
    EXPECT_FALSE(decodeImage("<html>Not found</html>"));
    // The appended bytes end in a marker that would start a scan. What follows the picture's own
    // end must not count as part of it.
    EXPECT_TRUE(decodeImage(encoded("jpeg") + "a film that the camera appended \xFF\xDA"));
    EXPECT_TRUE(decodeImage(encoded("jpeg").insert(2, QByteArray("\xFF\xE1\x00\x01", 4))))
        << "a segment that is shorter than its own length field is passed over";
}

TEST(ImageLoading, AnEnormousHeaderIsRefused)
{
    QByteArray jpeg = encoded("jpeg");
    // The height and width start five bytes after the marker begins, past the marker, the length
    // and the precision. Both become 61,441, about 3.8 billion pixels.
    jpeg.replace(jpeg.indexOf("\xFF\xC0") + 5, 4, "\xF0\x01\xF0\x01");
    EXPECT_FALSE(decodeImage(jpeg));
    // GIF stores its size low byte first, so these bytes make both sides 28,912.
    EXPECT_FALSE(decodeImage(QByteArray(kGif).replace(6, 4, "\xF0\x70\xF0\x70")));
}

TEST(ImageLoading, APhotoArrivesUprightAndWithinTheLimits)
{
    // An EXIF segment whose one entry says: turn by 90 degrees.
    const QByteArray exif =
        QByteArray::fromHex("ffe100224578696600004d4d002a00000008000101120003000000010006000000000000");
    // Two bytes in is right behind the start marker, where the first segment belongs.
    const QByteArray photo = encoded("jpeg").insert(2, exif);
    EXPECT_EQ(decodeImage(photo)->size(), QSize(32, 64));
    // The limit applies to the longer side: 32 by 64 shrinks to a quarter.
    EXPECT_EQ(decodeImage(photo, 16)->size(), QSize(8, 16));
    // Scaling 500 down to 10 would leave a height of 0.02, which is held at one pixel.
    EXPECT_EQ(decodeImage(encoded("png", {500, 1}), 10)->size(), QSize(10, 1));

    // Later tests in the same process would inherit the smaller limit, so the former one is
    // restored.
    const int formerLimit = largestImageSide();
    setLargestImageSide(32);
    EXPECT_EQ(decodeImage(photo)->size(), QSize(16, 32));
    setLargestImageSide(formerLimit);
}

/// EXIF data of one entry, the orientation: 1 is upright, 2 to 8 ask for a mirror, a turn or both. Others
/// stand for broken data: 0 and 9 are no orientation, 10 puts the entry far beyond the end.
QByteArray exifOrientation(int orientation)
{
    // Numbers in these data have their high byte first. The orientation's low byte is at offset
    // 19, and the offset of the directory that holds the entry is at 4.
    QByteArray exif = QByteArray::fromHex("4d4d002a000000080001011200030000000100000000000000000000");
    if (orientation == 10)
        return exif.replace(4, 4, "\xFF\xFF\xFF\xF0");
    return exif.replace(19, 1, QByteArray(1, char(orientation)));
}

QByteArray littleEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

/// A picture of four colours, stored with the orientation in its own format's way.
QByteArray photoWith(const char* format, int orientation)
{
    constexpr QSize kSize(40, 20);
    QImage quarters(kSize, QImage::Format_RGB32);
    // Four different colours tell all eight orientations apart. The index is twice the row of
    // quarters plus the column: x = 30, y = 5 gives 1, green at the top right.
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 0)};
    for (int y = 0; y < kSize.height(); ++y) {
        for (int x = 0; x < kSize.width(); ++x)
            quarters.setPixel(x, y, colours[2 * (y * 2 / kSize.height()) + x * 2 / kSize.width()]);
    }
    QBuffer buffer;
    QImageWriter writer(&buffer, format);
    // Keeps compression from shifting the colours far, as they are told apart by a threshold
    // later.
    writer.setQuality(100);
    EXPECT_TRUE(writer.write(quarters));
    QByteArray bytes = buffer.data();
    const QByteArray exif = exifOrientation(orientation);
    if (qstrcmp(format, "jpeg") == 0) {
        QByteArray segment = QByteArray::fromHex("ffe10000") + "Exif" + QByteArray(2, '\0') + exif;
        // The length of a JPEG segment includes its own two bytes but not the two of the marker.
        qToBigEndian<quint16>(segment.size() - 2, segment.data() + 2);
        return bytes.insert(2, segment);
    }
    if (qstrcmp(format, "png") == 0) {
        QByteArray chunk = "eXIf" + exif;
        QByteArray length(4, '\0');
        qToBigEndian<quint32>(exif.size(), length.data());
        QByteArray crc(4, '\0');
        // A PNG chunk's checksum covers its type and data but not its length, and the length
        // counts the data alone. With a wrong checksum a decoder could drop the chunk, and the
        // orientation with it.
        quint32 sum = 0xFFFFFFFF;
        for (const char byte : chunk) {
            sum ^= quint8(byte);
            for (int bit = 0; bit < 8; ++bit)
                sum = (sum >> 1) ^ (0xEDB88320 & (0 - (sum & 1)));
        }
        qToBigEndian<quint32>(~sum, crc.data());
        // The signature takes 8 bytes and the header chunk 25: 12 of framing and 13 of data.
        constexpr int kAfterHeader = 33;
        return bytes.insert(kAfterHeader, length + chunk + crc);
    }
    // The extended form of WebP, whose first chunk says that EXIF data follow the picture.
    constexpr char kHasExif = 0x08;
    // Each side is stored less one, in three bytes with the low one first: 40 by 20 becomes 27 00
    // 00 and 13 00 00.
    const QByteArray canvas =
        littleEndian(kSize.width() - 1).left(3) + littleEndian(kSize.height() - 1).left(3);
    // The first 12 bytes of the simple file are its RIFF header, which the line below writes anew
    // with the larger size. The size counts from "WEBP" on.
    QByteArray body = "WEBPVP8X" + littleEndian(10) + kHasExif + QByteArray(3, '\0') + canvas +
                      bytes.mid(12) + "EXIF" + littleEndian(exif.size()) + exif;
    return "RIFF" + littleEndian(body.size()) + body;
}

/// The colours at the middles of the quarters, from the top left to the bottom right.
QList<QRgb> quarterColours(const QImage& image)
{
    QList<QRgb> colours;
    // The middles lie well away from the borders between colours, where lossy compression blurs.
    // Rounding each channel to 0 or 255 makes the results comparable across formats.
    for (const QPointF share : {QPointF(0.25, 0.25), {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}}) {
        const QRgb colour = image.pixel(int(share.x() * image.width()), int(share.y() * image.height()));
        colours.append(qRgb(qRed(colour) > 128 ? 255 : 0, qGreen(colour) > 128 ? 255 : 0,
                            qBlue(colour) > 128 ? 255 : 0));
    }
    return colours;
}

TEST(ImageLoading, EveryFormatOfPhotoArrivesUprightLikeAJpeg)
{
    for (int orientation = 1; orientation <= 8; ++orientation) {
        // The JPEG serves as the yardstick. Orientations 5 to 8 also swap the sides, 40 by 20 to
        // 20 by 40, hence the comparison of sizes.
        const auto upright = decodeImage(photoWith("jpeg", orientation));
        ASSERT_TRUE(upright);
        for (const char* format : {"png", "webp"}) {
            SCOPED_TRACE(testing::Message() << format << " " << orientation);
            const auto photo = decodeImage(photoWith(format, orientation));
            ASSERT_TRUE(photo);
            EXPECT_EQ(photo->size(), upright->size());
            EXPECT_EQ(quarterColours(*photo), quarterColours(*upright));
        }
    }
    // Broken orientation data must neither fail the picture nor turn it: it arrives as it was
    // stored.
    const auto asStored = decodeImage(photoWith("png", 1));
    for (const int broken : {0, 9, 10}) {
        for (const char* format : {"png", "webp"}) {
            SCOPED_TRACE(testing::Message() << format << " " << broken);
            const auto photo = decodeImage(photoWith(format, broken));
            ASSERT_TRUE(photo);
            EXPECT_EQ(quarterColours(*photo), quarterColours(*asStored));
        }
    }
}

/// sRGB with its red and blue primaries swapped: what it calls pure red is sRGB's pure blue.
QColorSpace swappedPrimaries()
{
    const QPointF d65(0.3127, 0.3290);
    return QColorSpace(d65, QPointF(0.15, 0.06), QPointF(0.30, 0.60), QPointF(0.64, 0.33),
                       QColorSpace::TransferFunction::SRgb);
}

TEST(ImageLoading, APictureWithAColourSpaceArrivesInSrgbAndOneWithoutAsItIs)
{
    // An invalid colour space could not be embedded, and the tagged file would then prove nothing.
    ASSERT_TRUE(swappedPrimaries().isValid());
    for (const char* format : {"png", "jpeg"}) {
        SCOPED_TRACE(format);
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(qRgb(255, 0, 0));
        QBuffer plain;
        ASSERT_TRUE(picture.save(&plain, format));
        // This labels the picture without changing its pixels, so both files store the same red
        // and differ in how it is to be read.
        picture.setColorSpace(swappedPrimaries());
        QBuffer tagged;
        ASSERT_TRUE(picture.save(&tagged, format));

        const auto colourOf = [](const QByteArray& bytes) {
            const Result<QImage> decoded = decodeImage(bytes);
            EXPECT_TRUE(decoded);
            return decoded ? QColor(decoded->pixel(4, 4)) : QColor();
        };
        const QColor asItIs = colourOf(plain.data());
        // The margins of 15 allow for JPEG's losses and for rounding in the conversion.
        EXPECT_GT(asItIs.red(), 240);
        EXPECT_LT(asItIs.blue(), 15);
        const QColor converted = colourOf(tagged.data());
        EXPECT_LT(converted.red(), 15);
        EXPECT_GT(converted.blue(), 240);
    }
}

// The checksum of PNG chunks, bit by bit. Subtracting the low bit from 0 gives all ones or zero,
// so the polynomial is applied just when that bit is set. The four letters "IEND" give AE426082.
quint32 crc32(QByteArrayView bytes)
{
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// Frames the data with length, type and checksum, 12 bytes in all, so empty data give a chunk of
// 12 bytes. The checksum skips the length in front.
QByteArray pngChunk(const QByteArray& type, const QByteArray& data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(data.size(), chunk.data());
    chunk += type + data;
    QByteArray check(4, '\0');
    qToBigEndian<quint32>(crc32(chunk.sliced(4)), check.data());
    return chunk + check;
}

/// The peak of the process's resident memory, in bytes, since it was last reset.
qint64 peakMemory()
{
    QFile status("/proc/self/status");
    EXPECT_TRUE(status.open(QIODevice::ReadOnly));
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The kernel gives the figure in units of 1024 bytes. Without such a line the result is
        // -1.
        if (line.startsWith("VmHWM:"))
            return line.sliced(6).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
}

bool resetPeakMemory()
{
    // On Linux, writing 5 here sets the peak back to the memory resident now. Where that is not
    // permitted the result is false, and the caller skips its test.
    QFile reset("/proc/self/clear_refs");
    return reset.open(QIODevice::WriteOnly) && reset.write("5") == 1;
}

/// The PNG with its compressed data padded to `count` bytes by empty blocks, each byte in a chunk of its own
/// followed by an empty chunk that the decoder does not need.
QByteArray cutIntoChunks(const QByteArray& png, qsizetype count)
{
    constexpr qsizetype kSignature = 8, kFrame = 12, kZlibHeader = 2;
    QByteArray data;
    QByteArray head = png.first(kSignature);
    // Joins the data of the IDAT chunks and keeps the other chunks in front of them. IEND is left
    // out because it must come last and is written anew.
    for (qsizetype at = kSignature; at + kFrame <= png.size();) {
        const qsizetype length = qFromBigEndian<quint32>(png.constData() + at);
        const QByteArray type = png.sliced(at + 4, 4);
        if (type == "IDAT")
            data += png.sliced(at + 8, length);
        else if (type != "IEND")
            head += png.sliced(at, kFrame + length);
        at += kFrame + length;
    }
    const QByteArray emptyBlock = QByteArray::fromHex("000000ffff");
    // An empty stored block takes 5 bytes and adds no output, so the pixels and the stream's
    // checksum stay valid. The blocks go right behind the zlib header, where the first block
    // starts on a whole byte. Whole blocks may leave the total up to 4 bytes short of `count`.
    data.insert(kZlibHeader, emptyBlock.repeated((count - data.size()) / emptyBlock.size()));
    QByteArray chunks;
    chunks.reserve(data.size() * 2 * kFrame + head.size() + kFrame);
    chunks += head;
    // The small first letter of the type marks a chunk that a decoder may skip.
    const QByteArray unneeded = pngChunk("prVt", {});
    // A byte of data grows to 13 + 12 = 25 bytes, so a million of them make about 25 MB.
    for (const char byte : std::as_const(data))
        chunks += pngChunk("IDAT", QByteArray(1, byte)) + unneeded;
    return chunks + pngChunk("IEND", {});
}

TEST(ImageLoading, WhatAPictureCarriesBesidesItsPixelsCostsNoMemory)
{
    constexpr qsizetype kMetadata = 24 * 1024 * 1024;
    // The pixels need 400 × 300 × 4 = 480,000 bytes. A single copy of the 24 MiB of metadata would
    // be three times the growth allowed.
    constexpr qint64 kMostGrowth = 8 * 1024 * 1024;
    const QByteArray png = encoded("png", {400, 300});
    const QByteArray jpeg = encoded("jpeg", {400, 300});

    QByteArray texts;
    for (const QByteArray type : {"tEXt", "zTXt", "iTXt"})
        texts += pngChunk(type, "Comment" + QByteArray(1, '\0') + QByteArray(kMetadata / 3, 'A'));
    const qsizetype afterHeader = 8 + 12 + 13;
    const QByteArray bigPng = png.first(afterHeader) + texts + png.sliced(afterHeader);

    QByteArray segments;
    for (const char kind : {'\xE1', '\xED', '\xFE'}) {
        // FF FF is the longest length a segment can state, 65,535 with its own two bytes. That
        // leaves 65,533, of which the name in front takes 18.
        QByteArray segment =
            QByteArray("\xFF") + kind + "\xFF\xFF" + "http://ns.example/" + QByteArray(65533 - 18, 'X');
        segments += segment.repeated(kMetadata / 3 / segment.size());
    }
    const QByteArray bigJpeg = jpeg.first(2) + segments + jpeg.sliced(2);

    constexpr qsizetype kChunks = 1'000'000;
    const QByteArray chunkyPng = cutIntoChunks(png, kChunks);
    // Empty segments, each comment between two that the decoder is given.
    const QByteArray emptySegments = QByteArray::fromHex("ffe00002fffe0002").repeated(kChunks * 3);
    const QByteArray choppedJpeg = jpeg.first(2) + emptySegments + jpeg.sliced(2);

    for (const auto& [plain, big] : {std::pair(png, bigPng), std::pair(jpeg, bigJpeg),
                                     std::pair(png, chunkyPng), std::pair(jpeg, choppedJpeg)}) {
        SCOPED_TRACE(plain.sliced(1, 3).toStdString());
        // The inputs fall a little short of kMetadata: whole segments are rounded down, and the
        // empty ones come to 24,000,000 bytes.
        ASSERT_GT(big.size(), kMetadata * 9 / 10);
        if (!resetPeakMemory())
            GTEST_SKIP() << "the peak of the process's memory cannot be reset here";
        // Read after the reset and with the inputs already in memory, so the growth is what
        // decoding adds to them.
        const qint64 before = peakMemory();
        const Result<QImage> decoded = decodeImage(big);
        const qint64 growth = peakMemory() - before;
        ASSERT_TRUE(decoded) << decoded.failure().message.toStdString();
        EXPECT_LT(growth, kMostGrowth)
            << growth / 1024 / 1024 << " MB for " << big.size() / 1024 / 1024 << " MB";
        EXPECT_EQ(*decoded, *decodeImage(plain)) << "the same pixels";
    }
}

TEST(ImageLoading, LoadsPremultipliedByAddressAndNamesAMissingFile)
{
    const TemporaryHome home;
    QImage picture(1, 1, QImage::Format_ARGB32);
    // Half-transparent red shows whether the colour was multiplied by its alpha: 255 × 128 / 255
    // gives 128, where a plain copy would keep 255.
    picture.fill(qRgba(255, 0, 0, 128));
    QBuffer png;
    picture.save(&png, "png");
    ASSERT_TRUE(writeFile("app-storage:/a.png", png.data()));
    const auto load = [](const QString& address) {
        return await<QImage>([&](QObject* context, auto done) { loadImage(address, context, done); });
    };

    const auto image = load("app-storage:/a.png");
    // One pixel is four bytes, in the order red, green, blue, alpha.
    EXPECT_THAT(std::vector(image->constBits(), image->constBits() + 4),
                testing::ElementsAre(128, 0, 0, 128));
    EXPECT_TRUE(load("app-storage:/b.png").failure().message.contains("b.png"));
}

}  // namespace
}  // namespace pictureboard
