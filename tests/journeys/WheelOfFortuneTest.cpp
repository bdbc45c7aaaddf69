/*
 * Spins the wheel of fortune by flings and by a dragged finger, and checks where it rests, the
 * verdict it gives and the ticking it makes. Flings are repeated with changing strength until the
 * needed outcomes have come up, so no test depends on where a single spin stops. Drags move the
 * finger one frame step at a time, because rotation and sound follow the clock.
 */
#include "games/wheel/VerdictPanel.h"
#include "games/wheel/Wheel.h"
#include "games/wheel/WheelGame.h"
#include "kit/ImageLoader.h"
#include "kit/Label.h"
#include "support/app/PlayJourney.h"
#include "support/app/Scenes.h"

#include <set>

namespace pictureboard {
namespace {

// In seconds. A finger holds the wheel for this long to show that no spin is left in it.
constexpr double kLongestSpin = 8;

TEST(WheelOfFortune, EachSpinGivesTheVerdictOfThePictureUnderThePointer)
{
    for (const Launch& launch : {Launch{{800, 480}, "ru"}, Launch{{1280, 800}}, Launch{{2560, 1600}, "ru"}}) {
        PlayJourney app(7, launch);
        app.pick(MenuCommand::Wheel);
        saveShot(app, "wheel");
        const Header* header = app.topPopUp<WheelGame>()->header();
        EXPECT_EQ(header->height(), 66 * Main::APP_SCALE);
        EXPECT_EQ(header->titleLabel()->format().size, Main::MIDDLE_FONT_SIZE);
        EXPECT_EQ(header->background(), Skin::color(Main::COLORS.blue.header));
        const std::vector<Picture*> icons = findAll<Picture>(find<Wheel>());
        ASSERT_EQ(icons.size(), 12);

        std::set<bool> luck;
        // Turns the wheel one way and then the other, each time 10% harder: 48, -52.8, 58.08 on a
        // stage 480 high. It goes on until both a lucky and an unlucky picture have come up.
        for (double fling = 0.1 * launch.size.height(); luck.size() < 2; fling *= -1.1) {
            spinWheelToRest(app, fling);
            // Stage y grows downwards, so the smallest y belongs to the picture at the top, under
            // the pointer.
            const Picture* top =
                std::ranges::min(icons, {}, [](auto* icon) { return centerOnStage(icon).y(); });
            EXPECT_NEAR(centerOnStage(top).x(), find<Wheel>()->localToGlobal({}).x(), 0.01);

            // Lucky means that the picture is also among the journey's symbols. Textures are
            // compared, since the wheel shows Picture objects of its own.
            const bool lucky = std::ranges::count(app.symbols, top->texture(), &Picture::texture) > 0;
            const Label* verdict = find<Label>(find<VerdictPanel>());
            const Image* picture = find<Image>(find<VerdictPanel>());
            ASSERT_EQ(picture->texture(), top->texture());
            EXPECT_GT(picture->width(), 0.1 * launch.size.width());
            EXPECT_EQ(verdict->text() == loc("WHEEL_GOOD_SYMBOL"), lucky);
            EXPECT_EQ(verdict->format().color, lucky ? 0x008000 : 0x800000);
            saveShot(app, lucky ? "wheel-lucky" : "wheel-unlucky");
            luck.insert(lucky);
        }
        app.tapIcon("btn_cancel");
        EXPECT_TRUE(app.isBackAtTheBoard());
        for (const Picture* symbol : app.symbols)
            EXPECT_EQ(symbol->name(), loc("WHEEL_GOOD_SYMBOL"));
    }
}

TEST(WheelOfFortune, FollowsAFingerThatCatchesItAndIsLeftInMidSpinByTheBackKey)
{
    PlayJourney app(1);
    app.pick(MenuCommand::Wheel);
    const Wheel* wheel = find<Wheel>();
    app.tap(onWheel(0));
    app.advance(1.0 / kStepsPerSecond);
    // One step after the tap the wheel has turned by -9 degrees. The press that follows must catch
    // it at that angle.
    EXPECT_DOUBLE_EQ(wheel->rotation(), -kPi / 20);

    app.press(onWheel(0));
    app.advance(kLongestSpin);
    EXPECT_DOUBLE_EQ(wheel->rotation(), -kPi / 20);
    EXPECT_EQ(app.soundCount(), 0);

    for (int down = 1; down <= 160; ++down) {
        app.move(onWheel(down));
        app.advance(1.0 / kStepsPerSecond);
    }
    // The drag turns the wheel by 45 degrees from where it was caught: -9 + 45 makes 36.
    EXPECT_NEAR(wheel->rotation(), kPi / 4 - kPi / 20, 0.02);
    EXPECT_THAT(shownTexts(find<VerdictPanel>()), testing::IsEmpty());

    app.release();
    app.advance(0.2);
    // Let go at 36 degrees, the wheel runs on past 45 within 0.2 s, so the back key meets it in
    // mid-spin.
    EXPECT_GT(wheel->rotation(), kPi / 4);
    app.back();
    EXPECT_TRUE(app.isBackAtTheBoard());
}

TEST(WheelOfFortune, TicksWithoutABreakUnderASlowFingerAndFallsSilentWhenItRests)
{
    struct SlowDrag {
        double pixels;  ///< Of each move.
        int steps;      ///< Between two moves.
    };
    for (const SlowDrag drag : {SlowDrag{1, 1}, SlowDrag{2, 3}, SlowDrag{5, 7}}) {
        PlayJourney app(1);
        app.pick(MenuCommand::Wheel);
        const Wheel* wheel = find<Wheel>();
        // Counts starts of a sound. One start for the whole drag, with a sound playing at each
        // step, means that the ticking was not restarted between moves.
        const QSignalSpy ticks(&app.device.mixer(), &Mixer::channelStarted);
        app.press(onWheel(0));
        double down = 0;
        for (int move = 0; move < 60; ++move) {
            app.move(onWheel(down += drag.pixels));
            for (int step = 0; step < drag.steps; ++step) {
                app.advance(1.0 / kStepsPerSecond);
                // Silence is allowed until the wheel has first turned.
                if (wheel->rotation() != 0) {
                    ASSERT_EQ(app.soundCount(), 1) << drag.pixels << " px every " << drag.steps << " steps";
                }
            }
        }
        EXPECT_GT(wheel->rotation(), 0);
        EXPECT_EQ(ticks.count(), 1);

        app.advance(0.5);
        EXPECT_EQ(app.soundCount(), 0) << "a finger at rest";
        app.release();
    }
}

TEST(WheelOfFortune, ASectorWhosePictureIsMissingGivesNoVerdict)
{
    PlayJourney app(0);
    app.board().addElement(std::make_unique<Picture>("app-storage:/mysymbols/lost.png"));
    app.pick(MenuCommand::Wheel);

    std::set<int> stops;
    // Runs until the wheel has rested on two different sectors. That brings up at least one
    // verdict, since sector 0 is the one place where the text must be missing.
    for (double fling = 80; stops.size() < 2; fling *= -1.1) {
        spinWheelToRest(app, fling);
        const int sector = find<Wheel>()->topId();
        ASSERT_EQ(shownTexts(find<VerdictPanel>()).isEmpty(), sector == 0);
        stops.insert(sector);
    }
}

}  // namespace
}  // namespace pictureboard
