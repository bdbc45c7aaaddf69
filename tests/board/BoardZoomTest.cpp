/*
 * Turns the wheel over a board and checks the zoom it leaves, with nothing selected and with a
 * selected element.
 */
#include "board/BoardZoom.h"

#include "support/board/TestBoard.h"

namespace pictureboard {
namespace {

class Zoom : public testing::Test, public TestBoard {
protected:
    void wheel(int notches)
    {
        turnWheel({900, 600}, notches);
        advance(1);
    }

    Picture* block = placeBlock({300, 300, 200, 200});
};

TEST_F(Zoom, TheWheelZoomsInForwardAndOutBackward)
{
    // The turns build on one another: one notch reaches the limit of 1.6, three more change
    // nothing, and one back returns to 1.
    for (const auto& [notches, scaled, scale] :
         {std::tuple(1, true, 1.6), {3, true, 1.6}, {-1, false, 1.0}}) {
        wheel(notches);
        EXPECT_EQ(board->zoom().sceneScaled(), scaled) << notches;
        EXPECT_NEAR(board->scaleX(), scale, 1e-6) << notches;
    }
    EXPECT_EQ(board->position(), QPointF());
}

TEST_F(Zoom, TheWheelLeavesTheBoardAloneWhileSomethingIsSelected)
{
    tap(block);
    wheel(1);
    EXPECT_FALSE(board->zoom().sceneScaled());
    EXPECT_EQ(board->scaleX(), 1);
}

}  // namespace
}  // namespace pictureboard
