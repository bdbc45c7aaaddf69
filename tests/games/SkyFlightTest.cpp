/*
 * Steps a SkyFlight by hand and checks the clouds and the element that it reports after a step.
 * The random source is fixed before a flight is made, so that its starting places can be repeated.
 */
#include "games/sky/SkyFlight.h"

#include "display/time/Random.h"

#include <gtest/gtest.h>

namespace pictureboard {
namespace {

void fly(SkyFlight& flight, int steps)
{
    while (steps-- > 0)
        flight.advance();
}

TEST(SkyFlight, AnItemGrowsAlongItsLineAndStartsAgainOnceItHasLeftTheScreen)
{
    // Everything starts 1000 away, 640 right of the line of flight and 360 below it.
    setRandomSource([] { return 0.75; });
    SkyFlight flight({1280, 800}, 1);
    // There is no element to show until the first step.
    EXPECT_FALSE(flight.element());

    fly(flight, 150);
    ASSERT_EQ(flight.clouds().size(), 100);
    // Places are offsets from the centre times the scale: 640 + 640 * 0.5 = 960 and 400 + 360 *
    // 0.5 = 580. One random value puts all the clouds in the same place, so the first stands for
    // the rest.
    EXPECT_EQ(flight.clouds()[0].position, QPointF(960, 580));
    EXPECT_EQ(flight.clouds()[0].scale, 0.5);
    EXPECT_EQ(flight.element()->position, QPointF(960, 490));
    EXPECT_EQ(flight.element()->scale, 0.5);

    // At a scale of 1.25 the box has passed the right edge.
    fly(flight, 121);
    EXPECT_TRUE(flight.clouds().empty());
    EXPECT_EQ(flight.element()->scale, 1.25);
    // The same 150 steps lead to the same scale as at first, so the element has started again from
    // its full distance.
    fly(flight, 150);
    EXPECT_EQ(flight.element()->scale, 0.5);
}

TEST(SkyFlight, TheSkyStaysFullAndInOrderWhileHitsShortenTheFocalLength)
{
    seedRandom(1);
    SkyFlight flight({1280, 800}, 3);
    for (int hit = 0; hit < 20; ++hit) {
        flight.shortenFocalLength();
        fly(flight, 100);
        EXPECT_GT(flight.clouds().size(), 90);
        // Far ones come before near ones.
        EXPECT_TRUE(std::ranges::is_sorted(flight.clouds(), {}, &SkyFlight::Sighting::scale));
    }
    EXPECT_EQ(flight.focalLength(), 340);

    flight.shortenFocalLength();
    flight.advance();
    flight.shortenFocalLength();
    fly(flight, 10);
    EXPECT_EQ(flight.focalLength(), 336);
}

TEST(SkyFlight, ACloudGathersAtFirstAndThinsAsItReachesTheEye)
{
    seedRandom(2);
    SkyFlight flight({1280, 800}, 1);
    flight.advance();
    for (const SkyFlight::Sighting& cloud : flight.clouds())
        EXPECT_LT(cloud.alpha, 0.1);

    // Else one cloud close by whites out the screen, and the score over it.
    int closeClouds = 0;
    for (int step = 0; step < 2000; ++step) {
        flight.advance();
        for (const SkyFlight::Sighting& cloud : flight.clouds()) {
            closeClouds += cloud.scale > 3;
            // A cloud at scale 6 may be at most half opaque.
            EXPECT_LE(cloud.alpha, std::min(1.0, 3 / cloud.scale)) << cloud.scale;
        }
    }
    // Proves that the loop did meet clouds near enough for the limit to matter.
    EXPECT_GT(closeClouds, 0);
}

}  // namespace
}  // namespace pictureboard
