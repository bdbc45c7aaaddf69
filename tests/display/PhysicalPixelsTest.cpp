/*
 * Checks that a screen's true pixel size is recovered from the rounded logical size and the scale,
 * for known screens and then for a sweep of sizes.
 */
#include "display/PhysicalPixels.h"

#include <gmock/gmock.h>

namespace pictureboard {
namespace {

TEST(PhysicalPixels, AScreensLogicalSizeGivesBackItsOwnPixels)
{
    struct Case {
        QSize logical;
        double scale;
        QSize pixels;
    };
    // Qt's logical size is the screen's pixels divided by the scale, rounded.
    for (const auto& [logical, scale, pixels] :
         {Case{{1707, 1067}, 1.5, {2560, 1600}}, Case{{533, 320}, 1.5, {800, 480}},
          Case{{853, 533}, 1.5, {1280, 800}}, Case{{1280, 720}, 1.5, {1920, 1080}},
          Case{{1093, 614}, 1.25, {1366, 768}}, Case{{1280, 800}, 2, {2560, 1600}},
          Case{{800, 480}, 1, {800, 480}}})
        EXPECT_EQ(physicalPixels(logical, scale), pixels) << scale << ' ' << pixels.width();

    for (const double scale : {1.0, 1.25, 1.5, 2.0}) {
        // Steps by 2 because rounding merges odd and even sizes: at scale 2, both 641 and 642
        // become 321, so only one can come back.
        for (int pixels = 320; pixels <= 4096; pixels += 2) {
            // Dividing a QSize rounds each side: 800 / 1.5 gives 533, and 533 × 1.5 is only 799.5.
            const QSize logical = QSize(pixels, pixels + 2) / scale;
            ASSERT_EQ(physicalPixels(logical, scale), QSize(pixels, pixels + 2)) << scale << ' ' << pixels;
        }
    }
}

}  // namespace
}  // namespace pictureboard
