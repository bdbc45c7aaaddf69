/*
 * Checks the geometry behind the editing tools with worked numbers on a board of 1000 by 800,
 * without creating a board or a stage. The first tests cover how far a dragged corner, a pinch or
 * a rotation may change an element, the later ones where elements, handles and guide lines may
 * stand. The tests share nothing but the board size, so a case can be added to one table without
 * touching the others.
 */
#include "board/tool/LayoutRules.h"
#include "board/tool/TransformRules.h"
#include "display/Geometry.h"

#include <QtMath>

#include <gmock/gmock.h>

namespace pictureboard {
namespace {

constexpr QSizeF kBoard(1000, 800);

TEST(TransformRules, CornersScaleDownToTheSmallestSide)
{
    // The drag counts on both sides of the centre: 50 outwards adds 100 to a width of 200, giving
    // 1.5, and 40 inwards takes 80 from a height of 400, giving 0.8. Sides stop at 100, hence 0.5
    // and 0.25.
    const QSizeF own(200, 400);
    EXPECT_EQ(stretched({1, 1}, own, {-50, 40}, kBoard), QPointF(1.5, 0.8));
    EXPECT_EQ(stretched({1, 1}, own, {500, 500}, kBoard), QPointF(0.5, 0.25));
    // Both scales change by the same amount, taken from the larger part of the drag: 2 * 50 / 200
    // adds 0.5, and 2 * 20 / 200 takes away 0.2.
    EXPECT_EQ(enlarged({1, 2}, own, {50, 10}, kBoard), QPointF(1.5, 2.5));
    EXPECT_EQ(enlarged({1, 2}, own, {10, -20}, kBoard), QPointF(0.8, 1.8));
    EXPECT_EQ(enlarged({1, 1}, own, {-500, 0}, kBoard), QPointF(0.5, 0.5));

    EXPECT_EQ(resizedBox(own, {1, 1}, {10, -20}, kBoard), QSizeF(220, 360));
    EXPECT_EQ(resizedBox(own, {1, 1}, {900, -180}, kBoard), QSizeF(1000, 100));
    EXPECT_EQ(resizedBox(own, {1, 1}, {-900, -195}, kBoard), QSizeF(100, 400));
}

TEST(TransformRules, NothingGrowsToTheSizeOfTheBoard)
{
    EXPECT_TRUE(checkBounds({900, 700}, {999, 799}, kBoard));
    EXPECT_FALSE(checkBounds({900, 700}, {1000, 700}, kBoard));
    EXPECT_FALSE(checkBounds({900, 700}, {900, 800}, kBoard));
    // An element already larger than the board may still shrink.
    EXPECT_TRUE(checkBounds({1200, 900}, {1190, 890}, kBoard));
}

TEST(TransformRules, PinchStaysWithinItsLimitsAndFinite)
{
    const struct {
        QSizeF own;
        double before, after, scale;
    } cases[] = {
        {{200, 200}, 100, 150, 1.5}, {{200, 200}, 100, 900, 3}, {{200, 200}, 100, 0, 0.5},
        {{1500, 50}, 100, 100, 0.5}, {{200, 200}, 0, 100, 1},   {{0, 0}, 100, 150, 1},
    };
    // The fingers also turn from level to upright, which shows that only the distance between them
    // sets the scale. A starting distance or a size of zero leaves the scale at 1 instead of
    // dividing by zero.
    for (const auto& [own, before, after, scale] : cases)
        EXPECT_DOUBLE_EQ(pinched(1, own, {0, 0, before, 0}, {0, 0, 0, after}, kBoard), scale);
    EXPECT_EQ(stretched({1, 1}, {0, 0}, {5, 5}, kBoard), QPointF(1, 1));
    EXPECT_EQ(enlarged({1, 1}, {0, 0}, {5, 5}, kBoard), QPointF(1, 1));
}

TEST(TransformRules, ReleasedHandlesSnap)
{
    // Angles less than 5 degrees from a quarter turn snap: 86 is 4 away and becomes 90, while 85
    // stays.
    for (const auto& [degrees, snapped] : {std::pair{86.0, 90.0}, {85, 85}, {-4, 0}, {-177, -180}})
        EXPECT_DOUBLE_EQ(snappedRotation(qDegreesToRadians(degrees)), qDegreesToRadians(snapped));
    for (const auto& [arc, snapped] : {std::pair{11.9, 0.0}, {12, 12}, {-12, -12}})
        EXPECT_EQ(snappedArc(arc), snapped);
}

TEST(LayoutRules, AnElementSticksOutByTwentyPixelsAtMost)
{
    EXPECT_EQ(stickOutCorrection({-25, -20, 100, 100}, kBoard), QPointF(5, 0));
    EXPECT_EQ(stickOutCorrection({920, 730, 100, 100}, kBoard), QPointF(0, -10));
    // Out on both sides, the element owes 30 at the left and -10 at the right, and moves by their
    // sum.
    EXPECT_EQ(stickOutCorrection({-50, 0, 1080, 100}, kBoard), QPointF(20, 0));
}

TEST(LayoutRules, AHandleMovesTheShortestWayOutFromUnderACornerButton)
{
    const QRectF button(10, 10, 60, 140);
    const QRectF board(QPointF(), kBoard);
    const struct {
        QRectF handle;
        QPointF move;
    } cases[] = {
        {{50, 30, 48, 48}, {20, 0}},   // Right, past the button's edge.
        {{20, 120, 48, 48}, {0, 30}},  // Down, past its foot.
        {{70, 30, 48, 48}, {0, 0}},    // Beside it already.
        {{0, 0, 48, 48}, {70, 0}},     // The shorter of the ways that stay on the board.
        {{0, 0, 1000, 800}, {0, 0}},   // Nowhere to go.
    };
    for (const auto& [handle, move] : cases)
        EXPECT_EQ(moveClearOf(handle, button, board), move) << handle.x() << ", " << handle.y();
}

TEST(LayoutRules, HandlesStandOnAFrameThatKeepsThemApart)
{
    // Handles 40 across, 10 apart.
    const auto spots = [](std::initializer_list<QPointF> points) {
        std::vector<HandleSpot> spots;
        for (const QPointF point : points)
            spots.push_back({point, 40});
        return spots;
    };
    const std::vector<HandleSpot> corners = spots({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    // Points are percentages of the frame: with 50 needed between centres, handles at 0, 50 and
    // 100 call for a side of 100.
    const std::vector<HandleSpot> ofText =
        spots({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 50}, {50, 0}, {50, 105}});
    const std::vector<HandleSpot> ofBadge =
        spots({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {-7, 50}, {107, 50}, {100, 75}});
    const struct {
        QSizeF box;
        const std::vector<HandleSpot>& spots;
        double margin;
        QSizeF frame;
    } cases[] = {
        {{300, 200}, corners, 0, {300, 200}},  // Large enough as it is.
        {{12, 12}, corners, 0, {50, 50}},      // Corners one handle and one gap apart.
        {{12, 12}, {}, 0, {12, 12}},
        {{74, 48}, ofText, 0, {100, 100}},   // A handle in the middle of each side doubles that.
        {{74, 48}, ofText, 20, {114, 100}},  // Off the box of a text.
        {{300, 80},
         ofBadge,
         0,
         {300, 200}},  // A quarter of a side between the right swatch and the send-back.
    };
    for (const auto& [box, spots, margin, frame] : cases) {
        const QSizeF found = handleFrame(box, spots, margin, 10);
        EXPECT_NEAR(found.width(), frame.width(), 1e-9) << box.width() << "×" << box.height();
        EXPECT_NEAR(found.height(), frame.height(), 1e-9) << box.width() << "×" << box.height();
    }
}

TEST(LayoutRules, CoveringMeansMoreThanHalf)
{
    // The empty footprint lies inside the tested rectangles yet does not count. From x = 49 the
    // overlap is 51 of 100; from 50 it is exactly half, which is not enough.
    const Footprint others[] = {{{500, 500, 0, 0}}, {{0, 0, 100, 100}}};
    EXPECT_TRUE(coversAnother({49, 0, 600, 600}, others));
    EXPECT_FALSE(coversAnother({50, 0, 600, 600}, others));
    EXPECT_FALSE(coversAnother({100, 0, 600, 600}, others));
}

TEST(LayoutRules, GuidesRunThroughCentresAndUnturnedEdges)
{
    // The first gives lines at 100, 200 and 300, the turned second only its centre, 650. A line
    // must be less than 2 away: centre 201.9 finds 200, centre 202 finds none. A target turned by
    // a quarter still has upright edges, so they count.
    const Footprint others[] = {{{100, 100, 200, 200}}, {{600, 600, 100, 100}, 0.5}};
    const std::pair<Footprint, std::optional<double>> cases[] = {
        {{{181.9, 181.9, 40, 40}, kPi / 6}, 200},
        {{{182, 182, 40, 40}}, {}},
        {{{101, 101, 40, 40}, kPi / 2}, 100},
        {{{101, 101, 40, 40}, kPi / 6}, {}},
        {{{59, 59, 40, 40}}, 100},
        {{{301, 301, 40, 40}}, 300},
        {{{600, 600, 40, 40}}, {}},
        {{{630, 630, 40, 40}}, 650},
    };
    for (const auto& [target, guide] : cases) {
        EXPECT_EQ(findGuide(Qt::Vertical, target, others), guide);
        EXPECT_EQ(findGuide(Qt::Horizontal, target, others), guide);
    }
}

}  // namespace
}  // namespace pictureboard
