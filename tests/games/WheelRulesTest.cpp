/*
 * Checks the geometry of the wheel as plain functions: where a picture sits, which sector is on
 * top, and how a drag, a release and the settling turn it. Angles are in radians.
 */
#include "games/wheel/WheelRules.h"

#include "display/Geometry.h"

#include <gtest/gtest.h>

namespace pictureboard {
namespace {

TEST(WheelRules, ThePictureThatStandsUprightAtTheTopIsThatOfTheTopSector)
{
    for (const int numSectors : {2, 4, 12}) {
        for (int sector = 0; sector < numSectors; ++sector) {
            const IconPose pose = iconPose(sector, numSectors, 240, {200, 100});
            // With 2 sectors the width is capped at 216; 4 give 180 and 12 give 60.
            const double width = std::min(720.0 / numSectors, 216.0);
            EXPECT_DOUBLE_EQ(pose.scale * 200, width);

            // Turning the wheel back by the picture's own rotation must bring it straight above
            // the hub, where y is negative.
            const QPointF turned = QTransform().rotateRadians(-pose.rotation).map(pose.position);
            EXPECT_NEAR(turned.x(), 0, 1e-6);
            EXPECT_NEAR(turned.y(), -(240 - 0.75 * width / 2), 1e-6);
            EXPECT_EQ(topSector(-pose.rotation, numSectors), sector);
        }
        // A half turn from either side must give a valid index, and not numSectors.
        EXPECT_EQ(topSector(kPi, numSectors), 0);
        EXPECT_EQ(topSector(-kPi, numSectors), 0);
    }
}

TEST(WheelRules, ADragAcrossTheLeftOfTheWheelTurnsItTheShortWay)
{
    // The plain difference of the two angles would be about -6.08, almost a full turn the wrong
    // way.
    EXPECT_NEAR(dragAngle({-100, 10}, {-100, -10}), 0.2, 0.001);
    EXPECT_NEAR(dragAngle({-100, -10}, {-100, 10}), -0.2, 0.001);
}

TEST(WheelRules, AReleaseTriplesTheVelocityWithinLimits)
{
    // 1 would become 3 and is held at a quarter turn; 0.01 is raised to the least speed. A
    // velocity of 0 turns backwards.
    const std::pair<double, double> kCases[] = {{0.2, 0.6},     {-0.2, -0.6},     {1, kPi / 2},
                                                {-1, -kPi / 2}, {0.01, kPi / 20}, {0, -kPi / 20}};
    for (const auto& [velocity, released] : kCases)
        EXPECT_DOUBLE_EQ(releaseVelocity(velocity), released) << velocity;
}

TEST(WheelRules, SettlingMovesOnToTheMiddleOfASector)
{
    // The middles lie at odd multiples of a quarter of pi. From 1 it goes on to 2.356, and back
    // past the near 0.785 to -0.785.
    const Settling clockwise = settlingFrom(1, 0.06, 4);
    EXPECT_NEAR(clockwise.rotation, 2.356, 0.001);
    EXPECT_NEAR(clockwise.seconds, 1.61, 0.01);
    EXPECT_EQ(topSector(clockwise.rotation, 4), 3);

    const Settling back = settlingFrom(1, -0.06, 4);
    EXPECT_NEAR(back.rotation, -0.785, 0.001);
    EXPECT_NEAR(back.seconds, 2.13, 0.01);
    EXPECT_EQ(topSector(back.rotation, 4), 1);
}

}  // namespace
}  // namespace pictureboard
