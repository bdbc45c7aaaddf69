/*
 * Checks the shared state in Main: the sizes that measure derives from the stage, and the way
 * reset brings each group of the state back to its start values. The state is static and outlives
 * a test, so both tests finish by resetting it.
 */
#include "data/Main.h"

#include "support/data/MainForTests.h"

#include <gmock/gmock.h>

namespace pictureboard {
namespace {

TEST(Main, MetricsFollowTheStage)
{
    struct Case {
        QSize stage;
        int scale;
        double gap, smallestFont, smallFont, middleFont, bigFont;
        int header, symbol, icon;
    };
    // Gap and fonts are 2, 1.9, 2.2, 3 and 5 percent of the measured width, cut to one decimal:
    // 1024 gives 20.48, hence 20.4. The scale becomes 2 only above a width of 1800, and the
    // neighbouring rows such as 1800 and 1801 pin such limits from both sides.
    const Case cases[]{
        {{800, 480}, 1, 16, 15.2, 17.6, 24, 40, 44, 64, 44},
        {{801, 481}, 1, 16, 15.2, 17.6, 24, 40, 66, 128, 64},
        {{1024, 600}, 1, 20.4, 19.4, 22.5, 30.7, 51.2, 66, 128, 64},
        {{1300, 800}, 1, 26, 24.7, 28.6, 39, 65, 66, 256, 120},
        {{1800, 1080}, 1, 36, 34.2, 39.6, 54, 90, 66, 256, 120},
        {{1801, 1080}, 2, 36, 34.2, 39.6, 54, 90, 132, 256, 120},
        {{1920, 1080}, 2, 38.4, 36.4, 42.2, 57.6, 96, 132, 256, 120},
        // Wider than 16 : 9, measured as if it were 1422 × 800 and 1280 × 720.
        {{2560, 800}, 1, 28.4, 27, 31.2, 42.6, 71.1, 66, 256, 120},
        {{2560, 720}, 1, 25.6, 24.3, 28.1, 38.4, 64, 66, 128, 64},
    };
    for (const Case& c : cases) {
        Main::measure(c.stage);
        EXPECT_EQ(Main::stageSize(), c.stage);
        EXPECT_EQ(std::tie(Main::APP_SCALE, Main::GAP, Main::SMALL_VERY_FONT_SIZE, Main::SMALL_FONT_SIZE,
                           Main::MIDDLE_FONT_SIZE, Main::BIG_FONT_SIZE, Main::HEADER_HEIGHT,
                           Main::SIZE_SYMBOL, Main::SIZE_ICON),
                  std::tie(c.scale, c.gap, c.smallestFont, c.smallFont, c.middleFont, c.bigFont, c.header,
                           c.symbol, c.icon));
    }
    Main::reset();
    EXPECT_EQ(Main::GAP, 10);
}

TEST(Main, ResetRestoresEveryGroup)
{
    // Every group is named here, so that a group added to the state does not compile until this test changes
    // it too.
    const auto& [edition, metrics, options, run] = Main::current();
    Main::setEdition("ru");
    Main::measure({2560, 1600});
    MainForTests::options().BG = "3.jpg";
    MainForTests::options().CLOUD_SCORE = 7;
    MainForTests::run().TEMPLATE = "uid";
    MainForTests::run().LAST_COLOR_MIX = ColorMix{.hue = 90};
    EXPECT_EQ(edition.LOCALE, "ru") << "the names refer into the groups";
    EXPECT_EQ(metrics.STAGE_WIDTH, 2560);
    EXPECT_EQ(options.BG, "3.jpg");
    EXPECT_EQ(run.TEMPLATE, "uid");
    // Comparing addresses proves that the names in Main are the fields themselves; equal values
    // could also come from copies.
    EXPECT_EQ(std::tuple(&Main::LOCALE, &Main::GAP, &Main::BG, &Main::TEMPLATE),
              std::tuple(&edition.LOCALE, &metrics.GAP, &options.BG, &run.TEMPLATE));

    Main::reset();
    EXPECT_EQ(Main::current(), MainState());
    EXPECT_EQ(Main::LOCALE, "en");
    EXPECT_EQ(Main::stageSize(), QSize(1024, 768));
}

}  // namespace
}  // namespace pictureboard
