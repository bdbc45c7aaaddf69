/*
 * Moves clocks forward by hand, so tweens, fixed steps and repeated calls can be checked without
 * waiting. Tweens run on the shared frame clock, the other tests on a clock of their own.
 */
#include "display/time/Clock.h"

#include "display/Quad.h"
#include "display/time/Tween.h"

#include <gmock/gmock.h>

namespace pictureboard {
namespace {

TEST(Tween, StartsAfterItsDelayFromTheValueOfThatMoment)
{
    Quad quad;
    int completions = 0;
    // Two seconds in, the tween has run for half its time. Easing out gives 1 - 0.5³ = 0.875 of
    // the way from 100 to 180, which is 170.
    tween(&quad, 2, Easing::EaseOut).delay(1).x(180).then([&] { ++completions; });

    frameClock().advance(0.5);
    EXPECT_FALSE(frameClock().isAnimating());
    quad.setX(100);
    frameClock().advance(1.5);
    EXPECT_NEAR(quad.x(), 170, 1e-6);
    frameClock().advance(5);
    frameClock().advance(5);
    EXPECT_EQ(quad.x(), 180);
    EXPECT_EQ(completions, 1);
}

TEST(Tween, TheLaterOnePrevailsAndAStoppedOneDoesNotComplete)
{
    Quad quad;
    tween(&quad, 1).position({100, 100}).then([] { ADD_FAILURE(); });
    // Takes over x only; the first tween still moves y, reaching 50 halfway.
    tween(&quad, 0.5).x(-10);

    frameClock().advance(0.5);
    frameClock().stopAll(&quad);
    frameClock().advance(1);

    EXPECT_EQ(quad.position(), QPointF(-10, 50));
}

TEST(Clock, MakesSixtyStepsASecondOnAnyDisplay)
{
    for (const int framesPerSecond : {24, 30, 50, 60, 75, 144}) {
        Clock clock;
        QObject context;
        int steps = 0;
        clock.everyStep(&context, [&] { ++steps; });
        for (int frame = 0; frame < 10 * framesPerSecond; ++frame)
            clock.advance(1.0 / framesPerSecond);
        // Ten seconds of frames; summed fractions may shift the last step by one.
        EXPECT_NEAR(steps, 600, 1) << framesPerSecond;
    }
}

TEST(Clock, WakesNoSoonerThanATaskIsDue)
{
    EXPECT_EQ(alarmMilliseconds(0.15), 150);
    // This sum lies slightly above 0.15 in binary, so plain rounding up could give 151.
    EXPECT_EQ(alarmMilliseconds(0.1 + 0.05), 150);
    EXPECT_EQ(alarmMilliseconds(0.1504), 151);
    EXPECT_EQ(alarmMilliseconds(0.0001), 1);
    EXPECT_EQ(alarmMilliseconds(0), 0);
    EXPECT_EQ(alarmMilliseconds(-1), 0);
}

TEST(Clock, RepeatsWithoutDriftOrCatchingUp)
{
    Clock clock;
    QObject context;
    int firings = 0;
    Job timer = clock.repeatCall(&context, 1, [&] { ++firings; });

    for (int frame = 0; frame < 100; ++frame)
        clock.advance(0.3);
    // Restarting the second at each firing frame would fire every 1.2 seconds, only 25 times.
    EXPECT_EQ(firings, 30);
    clock.advance(100);
    clock.advance(0.5);
    // The long gap of 100 seconds counts as one firing, not a hundred.
    EXPECT_EQ(firings, 31);
    timer.stop();
    clock.advance(2);
    EXPECT_EQ(firings, 31);
}

}  // namespace
}  // namespace pictureboard
