#include "data/records/BackgroundValue.h"
#include "kit/ranges/ProgressBar.h"
#include "support/app/Scenes.h"

// A picture shown larger than its file looks soft beside the symbols and texts, so every screen that shows
// the application's own pictures is seen at the smallest and the largest stage of each scale, and on upright
// and wide ones, which show some pictures larger than their width alone would.

namespace pictureboard {
namespace {

constexpr QSize kStages[] = {{1280, 800}, {2560, 1600}, {800, 1280}, {1600, 2560}, {2560, 800}};

/// Empty when every picture on the stage is sharp.
std::string enlarged()
{
    return enlargedPictures().join(" | ").toStdString();
}

TEST(SharpPictures, TheSplashAndTheTipShowAtMostAtTheSizeOfTheirFiles)
{
    for (const QSize stage : kStages) {
        Journey app({.size = stage});
        app.launch();
        app.settle();
        EXPECT_EQ(enlarged(), "") << "the splash at " << stage.width() << 'x' << stage.height();
        ASSERT_TRUE(app.advanceUntil([] { return find<ProgressBar>() != nullptr; }));
        EXPECT_EQ(enlarged(), "") << "the preloader at " << stage.width() << 'x' << stage.height();
    }
}

TEST(SharpPictures, TheBrowsersShowTheirPicturesAtMostAtTheSizeOfTheirFiles)
{
    for (const QSize stage : kStages) {
        Journey app({.size = stage});
        for (const MenuCommand command :
             {MenuCommand::Templates, MenuCommand::Information, MenuCommand::Background}) {
            app.pick(command);
            app.settle();
            EXPECT_EQ(enlarged(), "") << int(command) << " at " << stage.width() << 'x' << stage.height();
            app.back();
            app.waitForSlide();
        }
    }
}

TEST(SharpPictures, ATiledBackgroundRepeatsItsFileAtMostAtItsOwnSize)
{
    for (const QSize stage : kStages) {
        Journey app({.size = stage});
        Main::saveOpt(Option::Background, tileBackground(1));
        app.restart();
        app.settle();
        EXPECT_EQ(enlarged(), "") << stage.width() << 'x' << stage.height();
    }
}

}  // namespace
}  // namespace pictureboard
