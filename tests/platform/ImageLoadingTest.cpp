#include "platform/ImageLoading.h"

#include "platform/Storage.h"
#include "support/platform/TemporaryHome.h"
#include "support/platform/Waiting.h"

#include <QBuffer>

#include <gmock/gmock.h>

namespace pictureboard {
namespace {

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
        for (const int percent : {0, 10, 50, 90})
            EXPECT_FALSE(decodeImage(bytes.left(bytes.size() * percent / 100))) << percent;
    }
    EXPECT_FALSE(decodeImage("<html>Not found</html>"));
    EXPECT_TRUE(decodeImage(encoded("jpeg") + "a film that the camera appended \xFF\xDA"));
}

TEST(ImageLoading, AnEnormousHeaderIsRefused)
{
    QByteArray jpeg = encoded("jpeg");
    jpeg.replace(jpeg.indexOf("\xFF\xC0") + 5, 4, "\xF0\x01\xF0\x01");
    EXPECT_FALSE(decodeImage(jpeg));
    EXPECT_FALSE(decodeImage(QByteArray(kGif).replace(6, 4, "\xF0\x70\xF0\x70")));
}

TEST(ImageLoading, APhotoArrivesUprightAndWithinTheLimits)
{
    // An EXIF segment whose one entry says: turn by 90 degrees.
    const QByteArray exif =
        QByteArray::fromHex("ffe100224578696600004d4d002a00000008000101120003000000010006000000000000");
    const QByteArray photo = encoded("jpeg").insert(2, exif);
    EXPECT_EQ(decodeImage(photo)->size(), QSize(32, 64));
    EXPECT_EQ(decodeImage(photo, 16)->size(), QSize(8, 16));
    EXPECT_EQ(decodeImage(encoded("png", {500, 1}), 10)->size(), QSize(10, 1));

    const int formerLimit = largestImageSide();
    setLargestImageSide(32);
    EXPECT_EQ(decodeImage(photo)->size(), QSize(16, 32));
    setLargestImageSide(formerLimit);
}

TEST(ImageLoading, LoadsPremultipliedByAddressAndNamesAMissingFile)
{
    const TemporaryHome home;
    QImage picture(1, 1, QImage::Format_ARGB32);
    picture.fill(qRgba(255, 0, 0, 128));
    QBuffer png;
    picture.save(&png, "png");
    ASSERT_TRUE(writeFile("app-storage:/a.png", png.data()));
    const auto load = [](const QString& address) {
        return await<QImage>([&](QObject* context, auto done) { loadImage(address, context, done); });
    };

    const auto image = load("app-storage:/a.png");
    EXPECT_THAT(std::vector(image->constBits(), image->constBits() + 4),
                testing::ElementsAre(128, 0, 0, 128));
    EXPECT_TRUE(load("app-storage:/b.png").failure().message.contains("b.png"));
}

}  // namespace
}  // namespace pictureboard
