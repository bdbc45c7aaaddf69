/*
 * Plays the sky game from its start to the result panel, and leaves it early by both ways out.
 * Catching an element adds 3 points and a tap that misses takes one; the game ends after two
 * minutes or at 198 points. The score is kept in Main only when the game is played to its end, and
 * it counts as a record only when it beats the one kept there. Helpers start the game, catch
 * elements and let time pass, and the tests then read texts, positions and stored values.
 */
#include "controls/popups/Toast.h"
#include "display/particles/ParticleSystem.h"
#include "elements/SimpleTextBox.h"
#include "elements/TextBox.h"
#include "games/sky/CloudGame.h"
#include "games/sky/CloudWinPanel.h"
#include "games/sky/Sky.h"
#include "kit/ImageLoader.h"
#include "support/app/PlayJourney.h"
#include "support/app/Scenes.h"
#include "support/data/MainForTests.h"
#include "support/platform/Listening.h"
#include "theme/MyTheme.h"

#include <set>

namespace pictureboard {
namespace {

/// Everything lies on the panel under its header, one under the other: the title, the picture, the invitation
/// and the share buttons side by side, with as much room above the title as below the buttons and at least a
/// gap. The title is most of the panel wide, and the share buttons begin under it and stand out of its right
/// end by a gap.
void expectResultFits(const CloudWinPanel& panel)
{
    // Finds the first label of the panel's body with the given style name and gives its box in the
    // panel's coordinates, so that all parts can be compared with each other.
    const auto line = [&](const char* style) {
        const std::vector<Label*> labels = findAll<Label>(panel.body());
        return (*std::ranges::find(labels, QString(style), &Label::styleName))->boundsIn(&panel);
    };
    const QRectF title = line(MyTheme::MIDDLE_LABEL);
    const QRectF invitation = line(MyTheme::SMALL_LABEL);
    const QRectF facebook = findText(loc("FACEBOOK"), &panel)->boundsIn(&panel);
    const QRectF twitter = findText(loc("TWITTER"), &panel)->boundsIn(&panel);
    const std::vector<ImageLoader*> pictures = findAll<ImageLoader>(panel.body());
    const QRectF picture = (*std::ranges::find_if(pictures, [](const ImageLoader* loader) {
                               return loader->source().contains("/04/");
                           }))->boundsIn(&panel);
    const double gap = Main::GAP;

    // The part of the panel below its header: with a header of 60 in a panel of 500, it starts at
    // 60 and is 440 high.
    const QRectF room(0, panel.header()->height(), panel.width(), panel.height() - panel.header()->height());
    for (const QRectF& part : {title, picture, invitation, facebook, twitter})
        EXPECT_TRUE(room.contains(part)) << part.top() << " to " << part.bottom() << " of " << room.bottom();
    EXPECT_LE(title.bottom(), picture.top());
    EXPECT_LE(picture.bottom(), invitation.top());
    EXPECT_LE(invitation.bottom(), facebook.top());
    EXPECT_EQ(twitter.top(), facebook.top());
    EXPECT_LT(facebook.right(), twitter.left());
    EXPECT_GE(title.top() - room.top(), gap);
    // The space above the title equals the space below the buttons to within one unit, which
    // places the whole column in the middle of the room.
    EXPECT_NEAR(title.top() - room.top(), room.bottom() - facebook.bottom(), 1);
    EXPECT_GT(picture.height(), room.height() / 3) << "the picture takes the room that is left";

    // On a panel 800 wide, the title is 720 wide.
    EXPECT_NEAR(title.width(), 0.9 * panel.width(), 1);
    EXPECT_NEAR(facebook.left(), title.left(), 1);
    EXPECT_NEAR(twitter.right(), title.right() + gap, 1);
}

TEST(SkyGame, ScoresHitsAndMissesForTwoMinutesAndKeepsARecord)
{
    PlayJourney app;
    app.pick(MenuCommand::SkyGame);
    EXPECT_EQ(app.topPopUp<Toast>()->text(), loc("STARTS_CLOUDGAME"));
    app.tap(app.topPopUp<Toast>());

    app.tap({640, 5});
    EXPECT_TRUE(findText("Score: 0"));
    catchFlyingElement(app);
    catchFlyingElement(app);
    EXPECT_EQ(find<Sky>()->flyingElement(), nullptr);
    // Two hits and this miss make 3 + 3 - 1 = 5. The tap near the top edge before them left the
    // score at 0.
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
    // The space before the digit keeps a number such as 15 from passing for the score.
    EXPECT_THAT(app.device.shares[0].content.message.toStdString(), testing::HasSubstr(" 5"));

    app.back();
    EXPECT_TRUE(app.isBackAtTheBoard());
    // After the restart the values come from storage, so the record and the count of games were
    // written.
    app.restart();
    EXPECT_EQ(Main::CLOUD_SCORE, 5);
    EXPECT_EQ(Main::STARTS_CLOUDGAME, 1);
}

TEST(SkyGame, EndsEarlyAtTheWinningScoreAndAnEqualScoreIsNoRecord)
{
    PlayJourney app;
    // The record is set to what 66 hits will bring, 66 * 3 = 198, so the game ends in a tie with
    // it.
    MainForTests::options().CLOUD_SCORE = 198;
    startSkyGame(app);
    for (int hit = 0; hit < 66; ++hit)
        catchFlyingElement(app);
    app.advance(1);

    EXPECT_TRUE(findText(loc("CLOUD_TITLE_PANEL_LOSE")));
    EXPECT_TRUE(findText("You get 198 points!"));
    // The timer has not run out, so it was the score that ended the game.
    EXPECT_FALSE(findText("Timer: 0"));
    // A record sets off particles, as the test above sees; without one the result panel stands
    // still and asks for no frames.
    EXPECT_FALSE(frameClock().isAnimating());
    app.tapIcon("btn_cancel");
    EXPECT_EQ(app.topPopUp(), nullptr);
}

TEST(SkyGame, TheElementFliesOverTheScoreButUnderTheCancelButton)
{
    PlayJourney app;
    startSkyGame(app);
    const Sky* sky = find<Sky>();
    ASSERT_TRUE(app.advanceUntil([&] { return sky->flyingElement(); }));
    DisplayObject* element = sky->flyingElement();
    const std::vector<DisplayObject*> shown = shownIn(&app.stage());
    // The place in the list of shown objects, where a later one lies above an earlier one. An
    // object that is not shown would get the length of the list and so seem to lie on top.
    const auto depth = [&](const DisplayObject* object) {
        return std::ranges::find(shown, object) - shown.begin();
    };
    EXPECT_GT(depth(element), depth(findText(loc("START_SCORE"))));

    // An element that passes over the cancel button leaves it to be pressed.
    const DisplayObject* cancel = findIcon("btn_cancel");
    // The centre of the button is in stage coordinates, but a position counts in those of the
    // parent, so it is converted first.
    element->setPosition(element->parentContainer()->globalToLocal(centerOnStage(cancel)));
    EXPECT_LT(depth(element), depth(cancel));
    EXPECT_TRUE(app.stage().hitTest(centerOnStage(cancel))->isWithin(cancel));
}

/// Where the pivot lies in the box of what is drawn, in shares of its sides.
QPointF pivotShare(const DisplayObject* object)
{
    const QRectF box = object->ownBounds();
    // The box need not begin at the origin. With a left edge at -50, a width of 200 and a pivot at
    // 50, the offset is 100 and the share 0.5.
    const QPointF offset = object->pivot() - box.topLeft();
    return {offset.x() / box.width(), offset.y() / box.height()};
}

TEST(SkyGame, TextsFlyByTheirOwnPivots)
{
    PlayJourney app(0);
    const TextFormat format{.size = Main::BIG_FONT_SIZE};
    const Element* arc =
        app.board().placeElement(std::make_unique<TextBox>("I can\rdo it", format), {640, 200});
    const Element* straight = find<SimpleTextBox>(&app.board());
    startSkyGame(app);

    const Sky* sky = find<Sky>();
    // Which text flies next is not fixed, so the loop goes on until both have been seen. A
    // repeated one is checked again but adds nothing to the set.
    std::set<const Element*> flown;
    while (flown.size() < 2) {
        ASSERT_TRUE(app.advanceUntil([&] { return sky->flyingElement(); }));
        const DisplayObject* copy = sky->flyingElement();
        // The flying object is a copy, so it is matched to its text by the size of its box and not
        // by its address.
        const Element* text = copy->ownBounds().size() == arc->ownBounds().size() ? arc : straight;
        EXPECT_NEAR(pivotShare(copy).x(), pivotShare(text).x(), 0.01);
        EXPECT_NEAR(pivotShare(copy).y(), pivotShare(text).y(), 0.01);
        flown.insert(text);
        // The flying copy has to be caught before the sky sends up another one.
        catchFlyingElement(app);
    }
    // The pivot of the arc lies well above the middle of its box, so a copy that turned about its
    // centre would have failed above.
    EXPECT_LT(pivotShare(arc).y(), 0.4);
}

TEST(SkyGame, LeavingEarlyKeepsNoScore)
{
    PlayJourney app;
    // The same journey is used for both ways out, first the cancel button and then the back key,
    // so the second game also shows that the first left nothing behind.
    for (const bool byBackKey : {false, true}) {
        startSkyGame(app);
        catchFlyingElement(app);
        byBackKey ? app.back() : app.tapIcon("btn_cancel");
        // The full length of a game passes after leaving, so one that still ran on would end here
        // and keep its score.
        skipSeconds(app, 120);
        app.advance(1);
        listen(app.device.mixer(), kSampleRate);
        EXPECT_TRUE(app.isBackAtTheBoard());
        EXPECT_EQ(Main::CLOUD_SCORE, 0);
    }
}

TEST(SkyGame, FitsEveryScreen)
{
    for (const Launch& launch : {Launch{{800, 480}, "ru"}, Launch{{1280, 800}}, Launch{{1920, 1080}, "ru"},
                                 Launch{{2560, 1600}, "ru"}}) {
        PlayJourney app(3, launch);
        startSkyGame(app);
        const QRectF score = findText(loc("START_SCORE"))->boundsIn(&app.stage());
        const QRectF time = findText(loc("START_TIMER"))->boundsIn(&app.stage());
        EXPECT_EQ(score.top(), 0);
        EXPECT_EQ(time.height(), 2 * Main::GAP);
        // The score and the timer are centred as a pair, one gap to the right of the middle: on a
        // stage 800 wide, around 400 plus the gap.
        EXPECT_NEAR((score.left() + time.right()) / 2, launch.size.width() / 2.0 + Main::GAP, 1);
        EXPECT_THAT(shrunkTexts(find<CloudGame>()), testing::IsEmpty());

        catchFlyingElement(app);
        app.advance(2);
        saveShot(app, "sky");
        ASSERT_TRUE(endSkyGame(app));
        saveShot(app, "sky-result");
        const CloudWinPanel* panel = find<CloudWinPanel>();
        EXPECT_THAT(shrunkTexts(panel), testing::IsEmpty());
        expectResultFits(*panel);
        app.tapText(loc("TWITTER"));
    }
}

}  // namespace
}  // namespace pictureboard
