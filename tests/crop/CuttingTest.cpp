/*
 * Checks the pure image steps behind a crop, without any screen: makeWorkingImage fits a photo
 * into the working area and returns a scale, cutRectangle or cutOutline takes a part of it, and
 * orientedCut turns that part and divides its size by the scale. A null image stands for an empty
 * cut and passes through orientedCut unchanged.
 */
#include "crop/Cutting.h"

#include "support/display/TestStage.h"

namespace pictureboard {
namespace {

TEST(Cutting, SavesALargePhotoAtTwoThirdsAndASmallOneAtItsOwnSize)
{
    const struct {
        QSize source;
        int quarterTurns;
        QSize working;
        QSize saved;
    } cases[] = {
        {{600, 300}, 0, {658, 329}, {438, 219}}, {{600, 300}, 1, {658, 329}, {219, 438}},
        {{600, 300}, 2, {658, 329}, {438, 219}}, {{600, 300}, 3, {658, 329}, {219, 438}},
        {{200, 100}, 0, {658, 329}, {200, 100}}, {{300, 200}, 0, {597, 398}, {300, 200}},
        {{4000, 1}, 0, {658, 1}, {438, 1}},
    };
    // The scale is 1.5 or the enlargement, whichever is larger. 600 × 300 grows by only 1.1, so
    // 658 / 1.5 gives 438; 200 × 100 grows by 3.29 and returns to 200. No side falls below 1, as
    // the 4000 × 1 photo shows.
    for (const auto& [source, quarterTurns, working, saved] : cases) {
        const auto [image, scale] = makeWorkingImage(solidImage(source, Qt::red), {658, 398}, {800, 480});
        EXPECT_EQ(image.size(), working);
        EXPECT_EQ(orientedCut(cutRectangle(image, image.rect()), quarterTurns, scale).size(), saved);
    }
}

TEST(Cutting, TakesWhatLiesBetweenCrossedMarkersAndTurnsItClockwise)
{
    QImage image = solidImage({100, 100}, Qt::blue);
    image.setPixelColor(20, 30, Qt::red);

    const QImage turned = orientedCut(cutRectangle(image, {QPointF(60, 50), QPointF(20, 30)}), 1, 1);
    ASSERT_EQ(turned.size(), QSize(20, 40));
    // The red pixel is the cut's top left corner, and a clockwise quarter turn brings it to the
    // top right.
    EXPECT_EQ(turned.pixelColor(19, 0), QColor(Qt::red));

    EXPECT_TRUE(cutRectangle(image, {20, 30, 0, 10}).isNull());
    EXPECT_EQ(orientedCut(cutRectangle(image, {20, 30, 0.4, 0.4}), 0, 1.5).size(), QSize(1, 1));
}

TEST(Cutting, FeathersAnOutlineAndKeepsBlackInsideIt)
{
    const QImage cut = cutOutline(solidImage({100, 100}, Qt::black), QRectF(-10, 20, 60, 40), 8);
    // The outline is first clipped to the picture, 50 × 40, then gets 4 pixels of margin on each
    // side. Pixel (0, 0) of the cut is therefore (-4, 16) in the picture.
    ASSERT_EQ(cut.size(), QSize(58, 48));
    EXPECT_EQ(cut.pixelColor(30, 24), QColor(Qt::black));
    EXPECT_NEAR(qAlpha(cut.pixel(30, 4)), 128, 20) << "on the outline";
    EXPECT_NEAR(qAlpha(cut.pixel(30, 0)), 28, 2) << "outside it";
    EXPECT_EQ(qAlpha(cut.pixel(3, 24)), 0) << "beyond the picture";
}

TEST(Cutting, AnOutlineAroundNothingIsAnEmptyCut)
{
    const QPolygonF outlines[] = {{},
                                  QPolygonF({QPointF(10, 10)}),
                                  QPolygonF({{10, 10}, {40, 10}, {80, 10}}),
                                  QPolygonF({{10, 10}, {40, 40}, {80, 80}}),
                                  QRectF(200, 0, 50, 50)};
    for (const QPolygonF& outline : outlines)
        EXPECT_TRUE(orientedCut(cutOutline(solidImage({100, 100}, Qt::red), outline, 8), 1, 1.5).isNull());
}

}  // namespace
}  // namespace pictureboard
