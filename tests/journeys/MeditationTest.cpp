/*
 * Plays the meditation game from the menu: steps through its motions by hand, lets it switch at
 * random, and ends it by an icon or the back key. Both tests read the current mode through
 * motion(), which needs an open MeditationPanel on the stage.
 */
#include "controls/popups/Toast.h"
#include "games/meditation/MeditationPanel.h"
#include "support/app/PlayJourney.h"
#include "support/data/MainForTests.h"

namespace pictureboard {
namespace {

using enum AnimationMode;

AnimationMode motion()
{
    return find<MeditationPanel>()->mode();
}

TEST(Meditation, RunsEveryMotionWithMusicAndGivesTheBoardBack)
{
    PlayJourney app(6);
    app.pick(MenuCommand::Meditation);
    EXPECT_EQ(app.topPopUp<Toast>()->text(), loc("STARTS_ANIMATOR"));
    EXPECT_EQ(app.soundCount(), 1);
    EXPECT_FALSE(app.drawing->isVisible());

    // The four modes form a ring, so six steps pass Orbit and Chaos twice. The last tap moves on
    // to Cloud, where the second visit below must begin: the mode outlives the panel.
    for (const AnimationMode mode : {Orbit, Chaos, Cloud, Parallax, Orbit, Chaos}) {
        EXPECT_EQ(motion(), mode);
        app.advance(2);
        saveShot(app, QString("meditation-%1").arg(int(mode)));
        app.tapIcon("pat_density");
    }
    app.advance(2);
    app.tap(centerOnStage(app.symbols[0]));
    app.tapIcon("notif_error");
    app.advance(1.1);
    EXPECT_TRUE(app.isBackAtTheBoard());

    app.pick(MenuCommand::Meditation);
    EXPECT_EQ(motion(), Cloud);
    EXPECT_EQ(app.topPopUp<Toast>(), nullptr);
    app.restart();
    EXPECT_EQ(Main::STARTS_ANIMATOR, 1);
}

TEST(Meditation, SwitchesAtRandomUntilThatIsTurnedOffOrTheBackKeyEndsIt)
{
    PlayJourney app;
    MainForTests::options().MUSIC = false;
    MainForTests::options().ANIM_SPEED = 8;
    app.pick(MenuCommand::Meditation);
    EXPECT_EQ(app.soundCount(), 0);
    const auto switches = [&](const std::function<void()>& action) {
        const AnimationMode before = motion();
        action();
        return motion() != before;
    };

    EXPECT_TRUE(switches([&] { app.tapIcon("btn_random"); }));
    // At this speed the next random switch falls between 3.7 and 3.8 seconds, so the 4 seconds
    // waited further down would reveal a timer that still runs.
    EXPECT_FALSE(switches([&] { app.advance(3.7); }));
    EXPECT_TRUE(switches([&] { app.advance(0.1); }));
    EXPECT_FALSE(switches([&] { app.tapIcon("btn_random_on"); }));
    EXPECT_FALSE(switches([&] { app.advance(4); }));

    app.tapIcon("btn_random");
    app.back();
    app.advance(4);
    EXPECT_TRUE(app.isBackAtTheBoard());
}

}  // namespace
}  // namespace pictureboard
