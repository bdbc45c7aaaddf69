/*
 * Runs the Animator on a board of plain quads and checks where its motions take them and that they
 * come home again. A test adds elements, hands them over with start() and then drives the shared
 * frame clock with step(). Setting the mode to None lets the elements glide back, which is over
 * within a second of steps. Most expected values after a first step hold the factor 0.025, the
 * share of the way to its goal that an element covers in one step.
 */
#include "games/meditation/Animator.h"

#include "data/Main.h"
#include "display/Container.h"
#include "display/Quad.h"
#include "display/time/Random.h"
#include "support/data/MainForTests.h"

#include <gmock/gmock.h>

#include <set>

namespace pictureboard {
namespace {

using enum AnimationMode;

constexpr QRectF kBounds(0, 0, 1280, 800);

/// A board of a floor and whatever a test puts on it.
class AnimatorTest : public testing::Test {
protected:
    AnimatorTest()
    {
        seedRandom(1);
        // The options are shared by the tests, so the speed is set anew for each one.
        MainForTests::options().ANIM_SPEED = 3;
        // The floor is the lowest child, which the test of the stacking order has to skip.
        board.add<Quad>(kBounds.size());
    }

    DisplayObject* add(QPointF position, QSizeF size = {100, 100})
    {
        auto* element = board.add<Quad>(size);
        // With the pivot in the middle, a position is the centre of the element, as the expected
        // values assume.
        element->centerPivot();
        element->setPosition(position);
        elements.push_back(element);
        return element;
    }

    void start(AnimationMode mode)
    {
        // The elements are handed over before the mode is set, so that the motion starts with this
        // list.
        animator.init(elements);
        animator.setMode(mode);
    }

    static void step(int count = 1)
    {
        while (count-- > 0)
            frameClock().advance(1.0 / kStepsPerSecond);
    }

    /// Every child, lowest first, with how it stands.
    auto picture() const
    {
        std::vector<std::tuple<DisplayObject*, QTransform, double>> children;
        for (DisplayObject* child : board.childList())
            children.emplace_back(child, child->transform(), child->alpha());
        return children;
    }

    // Declared before the animator, which is built on it, so that it is also destroyed after it.
    Container board;
    Animator animator{board, kBounds};
    std::vector<DisplayObject*> elements;
};

TEST_F(AnimatorTest, EveryMotionGivesTheBoardBackEvenWhenItIsStartedDuringTheGlide)
{
    for (int index = 0; index < 6; ++index) {
        DisplayObject* element = add({200.0 + 150 * index, 300});
        element->setScale(0.5 + 0.25 * index, 0.75);
        element->setRotation(0.3 * index);
        element->setAlpha(0.8);
        // A hidden quad above each element keeps the elements from being neighbours, so giving the
        // board back means finding the exact place of each among the other children.
        board.add<Quad>()->setVisible(false);
    }
    const auto before = picture();

    for (const AnimationMode mode : {Orbit, Chaos, Cloud, Parallax}) {
        start(mode);
        step(200);
        animator.setMode(None);
        // Twenty steps end in the middle of the glide home. The motion that starts then must not
        // take these halfway poses for the ones to return to.
        step(20);
        start(animator.lastAnimation());
        EXPECT_EQ(animator.mode(), mode);
        step(200);
        EXPECT_NE(picture(), before);
        EXPECT_DOUBLE_EQ(elements[2]->rotation(), 0.6);

        animator.setMode(None);
        step(kStepsPerSecond);
        // Compared exactly: the old transform, alpha and order must be put back, not just
        // approached.
        EXPECT_EQ(picture(), before);
        EXPECT_FALSE(frameClock().isAnimating());
    }
}

TEST_F(AnimatorTest, AnElementMayLeaveInTheMiddleOfAnyMotion)
{
    for (const AnimationMode mode : {Orbit, Chaos, Cloud, Parallax}) {
        elements.clear();
        DisplayObject* leaving = add({300, 300});
        DisplayObject* staying = add({500, 500});
        start(mode);
        step(10);
        // The object is first disposed of and still in memory for one step, then deleted. Later
        // steps, the next motion and the way home must not touch it any more.
        leaving->dispose();
        step();
        delete leaving;
        animator.setMode(nextMotion(mode));
        step(10);
        animator.setMode(None);
        step(kStepsPerSecond);
        EXPECT_EQ(staying->position(), QPointF(500, 500));
        EXPECT_EQ(board.childList().back(), staying);
    }
}

TEST_F(AnimatorTest, OrbitStartsRightOfTheCentreAndSwingsBetweenItsRadii)
{
    DisplayObject* element = add(kBounds.center());
    start(Orbit);
    step();
    // The first goal lies 128 to the right, a tenth of the width, and one step covers 0.025 of
    // that: 3.2.
    EXPECT_NEAR(element->x(), 640 + 0.025 * 128, 0.01);

    // Gives the element time to catch up with its orbit before the radii are measured.
    step(300);
    std::vector<double> radii(10'000);
    for (double& radius : radii) {
        step();
        radius = length(element->position() - kBounds.center());
    }
    // It lags behind its goal, and so cuts the circle a little.
    EXPECT_NEAR(std::ranges::min(radii), 128, 10);
    EXPECT_NEAR(std::ranges::max(radii), 576, 45);
}

TEST_F(AnimatorTest, ChaosBouncesInsideTheBoundsAtNaturalSize)
{
    DisplayObject* small = add({100, 100});
    small->setScale(2);
    DisplayObject* tooLarge = add({640, 400}, {1500, 100});
    start(Chaos);
    step();
    // At 1500 wide it cannot fit into 1280, so its left edge is held at 0.
    EXPECT_NEAR(tooLarge->bounds().left(), 0, 1e-9);
    step(179);
    // After 180 steps in all, the surplus of 1 has shrunk to 0.975^180, about 0.01.
    EXPECT_NEAR(small->scaleX(), 1.01, 0.001);

    QRectF covered;
    for (int count = 0; count < 10'000; ++count) {
        step();
        covered |= small->bounds();
    }
    // The union of all places equals the bounds, so the element touches every edge and crosses
    // none.
    EXPECT_EQ(covered.toRect(), kBounds.toRect());
}

TEST_F(AnimatorTest, CloudDrawsTheNearElementsLargeAndOnTop)
{
    for (int index = 0; index < 12; ++index)
        add(kBounds.center());
    start(Cloud);
    step();

    const auto stacked = std::span(board.childList()).subspan(1);
    EXPECT_TRUE(std::ranges::is_sorted(stacked, {}, &DisplayObject::scaleX));
    EXPECT_EQ(stacked.back(), elements.front());
    // The goal of the nearest is a scale of 1.5, and the first step goes 0.025 of the way.
    EXPECT_NEAR(stacked.back()->scaleX(), 1 + 0.025 * 0.5, 1e-4);
    // The goal of the farthest of the twelve is an alpha of 1 - 0.75 * 11 / 12 = 0.3125.
    EXPECT_NEAR(stacked.front()->alpha(), 1 - 0.025 * 0.75 * 11 / 12, 1e-3);
}

TEST_F(AnimatorTest, ParallaxScrollsByDepthAndWrapsAround)
{
    const struct {
        int setting;
        double random;
        double lowerSpeed;
        // A random value of 0.9 scrolls to the right and 0.1 to the left. The settings 8 and 0
        // both give 3.5 and 6, a pace between those of 1 and 5.
        double upperSpeed;
    } kCases[] = {{1, 0.9, 2.25, 4}, {5, 0.1, -5, -8}, {8, 0.9, 3.5, 6}, {0, 0.1, -3.5, -6}};
    const std::vector layers{add({640, 200}), add({640, 600})};

    for (const auto& row : kCases) {
        MainForTests::options().ANIM_SPEED = row.setting;
        // The row is captured by copy, because the source stays set after the loop has moved on.
        setRandomSource([row] { return row.random; });
        start(Parallax);
        step();
        EXPECT_NEAR(layers[0]->x(), 640 + 0.025 * row.lowerSpeed, 1e-9);
        EXPECT_NEAR(layers[1]->x(), 640 + 0.025 * row.upperSpeed, 1e-9);

        while (layers[1]->bounds().intersects(kBounds))
            step();
        // It comes back with its centre 60.5 outside the edge, a little more than half of its
        // width of 110, and so out of sight.
        EXPECT_NEAR(layers[1]->x(), row.upperSpeed > 0 ? -0.55 * 110 : 1280 + 0.55 * 110, 1);
        animator.setMode(None);
        step(kStepsPerSecond);
    }
}

TEST_F(AnimatorTest, ManyDrawingsBeneathDoNotBlowAParallaxElementUp)
{
    for (int index = 0; index < 20; ++index)
        board.add<Quad>()->setVisible(false);
    DisplayObject* element = add({640, 400});
    start(Parallax);
    step(600);
    // The goal is the same 1.6 whatever number of children lie below; they must not count as
    // depth.
    EXPECT_NEAR(element->scaleX(), 1.6, 0.01);
}

TEST(AnimationMode, RandomSwitchesReachEveryOtherMotion)
{
    seedRandom(1);
    std::set<AnimationMode> reached;
    for (int count = 0; count < 50; ++count)
        reached.insert(randomOtherMotion(Chaos));
    EXPECT_THAT(reached, testing::ElementsAre(Orbit, Cloud, Parallax));

    // 30,000 / 7 is cut to whole milliseconds, and 0 must not lead to a division by zero.
    EXPECT_EQ(randomSwitchInterval(7).count(), 4285);
    EXPECT_EQ(randomSwitchInterval(0).count(), 30'000);
}

}  // namespace
}  // namespace pictureboard
