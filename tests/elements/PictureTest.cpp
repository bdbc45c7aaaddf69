/*
 * Follows a picture from its address to its loaded image, to a clone of it, or to its own removal
 * when nothing can be loaded. The tests move time on by hand with advance() or settle(), and the
 * image only counts as arrived after that.
 */
#include "elements/Picture.h"

#include "data/stores/UserFiles.h"
#include "support/controls/TestScreen.h"

namespace pictureboard {
namespace {

/// 100 by 60 pixels: red on the left, blue on the right.
QString twoColorPicture()
{
    QImage image = solidImage({100, 60}, Qt::red);
    for (int y = 0; y < 60; ++y) {
        for (int x = 50; x < 100; ++x)
            image.setPixelColor(x, y, Qt::blue);
    }
    const QString address = newOwnPictureAddress();
    EXPECT_TRUE(writeOwnPicture(address, image));
    return address;
}

TEST(Picture, ArrivesCentredWithTheMirrorAndEffectThatItWasGiven)
{
    TestScreen screen;
    auto* picture = screen.stage().add<Picture>(twoColorPicture());
    // Attached after the picture was created, and still in time, because loading finishes only
    // when time moves on.
    QSignalSpy loaded(picture, &Picture::imageLoaded);
    picture->setPosition({200, 200});
    // Mirror and effect are set while there is no image yet, so they have to be kept until it
    // arrives.
    picture->flipHor();
    picture->setEffect({.filterType = FilterType::DropShadow, .filterSize = 10});
    screen.advance(11);

    EXPECT_EQ(loaded.size(), 1);
    // The position is the middle: 200 - 50 = 150 and 200 - 30 = 170. The shadow does not widen the
    // bounds, though it darkens the pixel 3 below the lower edge.
    EXPECT_EQ(picture->bounds(), QRectF(150, 170, 100, 60));
    EXPECT_EQ(screen.pixel({160, 200}), 0x0000FF);
    EXPECT_LT(qRed(screen.pixel({220, 233})), 140);
    picture->flipHor();
    EXPECT_EQ(screen.pixel({160, 200}), 0xFF0000);
}

TEST(Picture, CloneSharesTheTextureAndNothingElse)
{
    TestScreen screen;
    Picture picture("04_07");
    // Flipped before cloning, so that a copied mirror would be noticed.
    picture.flipVer();
    const auto clone = picture.clone();
    screen.settle();

    const auto& copy = dynamic_cast<const Picture&>(*clone);
    ASSERT_TRUE(picture.texture());
    EXPECT_EQ(copy.texture(), picture.texture());
    EXPECT_FALSE(copy.flippedVer());
}

TEST(Picture, RemovesItselfWhenItsImageNeverArrives)
{
    TestScreen screen;
    // A Guard turns null when the picture disposes of itself, where a plain pointer would dangle.
    // The waits of 9.9 and 10.1 seconds enclose the moment of giving up.
    const Guard<Picture> picture = screen.stage().add<Picture>("app-storage:/mysymbols/gone.png");
    screen.advance(9.9);
    EXPECT_TRUE(picture);
    screen.advance(0.2);
    EXPECT_FALSE(picture);
}

}  // namespace
}  // namespace pictureboard
