#include "controls/dialogs/Notificator.h"
#include "display/particles/ParticleSystem.h"
#include "games/sky/CloudWinPanel.h"
#include "games/sky/Sky.h"
#include "support/app/PlayJourney.h"
#include "support/app/Scenes.h"
#include "support/platform/Listening.h"

namespace pictureboard {
namespace {

TEST(SkyGame, ScoresHitsAndMissesForTwoMinutesAndKeepsARecord)
{
    PlayJourney app;
    app.pick(MenuCommand::SkyGame);
    EXPECT_EQ(app.topPopUp<Notificator>()->text(), loc("STARTS_CLOUDGAME"));
    app.tap(app.topPopUp<Notificator>());

    app.tap({640, 5});
    EXPECT_TRUE(findText("Score: 0"));
    catchFlyingElement(app);
    catchFlyingElement(app);
    EXPECT_EQ(find<Sky>()->flyingElement(), nullptr);
    app.tap({640, 550});
    EXPECT_TRUE(findText("Score: 5"));
    EXPECT_EQ(app.soundCount(), 3);
    listen(app.device.mixer(), kSampleRate);

    ASSERT_TRUE(app.advanceUntil([&] { return app.topPopUp<CloudWinPanel>(); }, 120));
    EXPECT_TRUE(findText("Timer: 0"));
    EXPECT_TRUE(findText("You get 5 points!"));
    app.advance(1);
    EXPECT_GT(find<ParticleSystem>()->numParticles(), 0);

    app.tapText(loc("TWITTER"));
    app.tapText(loc("FACEBOOK"));
    ASSERT_EQ(app.device.shares.size(), 2);
    EXPECT_THAT(app.device.shares[0].content.message.toStdString(), testing::HasSubstr(" 5"));

    app.back();
    EXPECT_TRUE(app.isBackAtTheBoard());
    app.restart();
    EXPECT_EQ(Main::CLOUD_SCORE, 5);
    EXPECT_EQ(Main::STARTS_CLOUDGAME, 1);
}

TEST(SkyGame, EndsEarlyAtTheWinningScoreAndAnEqualScoreIsNoRecord)
{
    PlayJourney app;
    Main::CLOUD_SCORE = 198;
    startSkyGame(app);
    for (int hit = 0; hit < 66; ++hit)
        catchFlyingElement(app);
    app.advance(1);

    EXPECT_TRUE(findText(loc("CLOUD_TITLE_PANEL_LOSE")));
    EXPECT_TRUE(findText("You get 198 points!"));
    EXPECT_FALSE(findText("Timer: 0"));
    EXPECT_FALSE(frameClock().isAnimating());
    app.tapIcon("btn_cancel");
    EXPECT_EQ(app.topPopUp(), nullptr);
}

TEST(SkyGame, LeavingEarlyKeepsNoScore)
{
    PlayJourney app;
    for (const bool byBackKey : {false, true}) {
        startSkyGame(app);
        catchFlyingElement(app);
        byBackKey ? app.back() : app.tapIcon("btn_cancel");
        skipSeconds(app, 120);
        app.advance(1);
        listen(app.device.mixer(), kSampleRate);
        EXPECT_TRUE(app.isBackAtTheBoard());
        EXPECT_EQ(Main::CLOUD_SCORE, 0);
    }
}

TEST(SkyGame, FitsEveryScreen)
{
    for (const Launch& launch : {Launch{{800, 480}, "ru"}, Launch{{1280, 800}}, Launch{{2560, 1600}, "ru"}}) {
        PlayJourney app(3, launch);
        startSkyGame(app);
        catchFlyingElement(app);
        app.advance(2);
        saveShot(app, "sky");
        ASSERT_TRUE(endSkyGame(app));
        saveShot(app, "sky-result");
        EXPECT_THAT(shrunkTexts(find<CloudWinPanel>()), testing::IsEmpty());
        app.tapText(loc("TWITTER"));
    }
}

}  // namespace
}  // namespace pictureboard
