/*
 * Brings the application to a given screen by the steps a user would take, and lets enough time
 * pass for it to be looked at. Functions that return bool report a missing screen to the caller,
 * while the others check with test assertions or simply go on. The wheel and sky helpers work on a
 * screen that is already open: startSkyGame() must come before catchFlyingElement() and
 * endSkyGame().
 */
#include "support/app/Scenes.h"

#include "board/templates/TemplateLoader.h"
#include "browsers/catalogue/SymbolPanel.h"
#include "controls/popups/Toast.h"
#include "data/LoadData.h"
#include "games/sky/CloudWinPanel.h"
#include "games/sky/Sky.h"
#include "games/wheel/VerdictPanel.h"
#include "games/wheel/Wheel.h"
#include "kit/ImageLoader.h"
#include "kit/Label.h"

namespace pictureboard {
namespace {

constexpr double kSettleSeconds = 2;  ///< Long enough for pictures to arrive and motions to end.
// The limit for each of the two waits in spinWheelToRest(), not a fixed delay.
constexpr double kLongestSpin = 8;
constexpr int kSkyGameSeconds = 120;
constexpr double kResultSeconds = 1.5;  ///< Long enough for the fireworks to rise.

void passHint(Journey& app)
{
    // Without a toast nothing is tapped, so callers need not know whether the hint has been shown
    // before.
    if (const auto* hint = app.topPopUp<Toast>())
        app.tap(hint);
}

}  // namespace

bool showBuiltinTemplate(Journey& app, const QString& uid)
{
    const auto row = std::ranges::find(LoadData::builtinTemplates, uid, &BuiltinTemplateRow::uid);
    if (row == LoadData::builtinTemplates.end())
        return false;
    (new TemplateLoader(app.board(), app.page().background()))->open(sampleOf(*row));
    app.advance(kSettleSeconds);
    return true;
}

bool showSymbolCategory(Journey& app, int row)
{
    app.pick(MenuCommand::Symbols);
    // The hint must go first, as it would otherwise be the topmost pop-up in the panel's place.
    passHint(app);
    const auto* panel = app.topPopUp<SymbolPanel>();
    if (!panel)
        return false;
    app.tap(panel->categoryList().rowAt(row));
    app.advance(kSettleSeconds);
    return true;
}

QPointF onWheel(double down)
{
    const Wheel* wheel = find<Wheel>();
    // With a radius of 300 the point lies 200 to the right of the wheel's origin, so a drag from
    // there downwards turns the wheel.
    return wheel->localToGlobal({}) + QPointF(2 * wheel->radius() / 3, down);
}

void spinWheelToRest(Journey& app, double fling)
{
    app.drag(onWheel(0), onWheel(fling), 0.1);
    // The spin is followed by its sound: one plays after the fling, and silence means that the
    // wheel has stopped.
    EXPECT_EQ(app.soundCount(), 1);
    EXPECT_TRUE(app.advanceUntil([&] { return app.soundCount() == 0; }, kLongestSpin));
    // The text shows at once, in the place that it keeps when its picture follows.
    if (const Label* verdict = find<Label>(find<VerdictPanel>())) {
        // The position is noted before the picture arrives and compared afterwards, so a text that
        // makes room for it fails.
        const QPointF textAt = verdict->localToGlobal({});
        EXPECT_EQ(find<ImageLoader>(find<VerdictPanel>()), nullptr);
        app.advance(0.1);
        const ImageLoader* picture = find<ImageLoader>(find<VerdictPanel>());
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->image()->scaleX(), 1);
        EXPECT_EQ(verdict->localToGlobal({}), textAt);
    }
    EXPECT_TRUE(app.advanceUntil([] { return !frameClock().isAnimating(); }, kLongestSpin));
    app.advance(0.5);
}

void startSkyGame(Journey& app)
{
    app.pick(MenuCommand::SkyGame);
    passHint(app);
}

void catchFlyingElement(Journey& app)
{
    const Sky* sky = find<Sky>();
    const QRectF screen({0, 0}, app.stage().size());
    // The element is asked for anew at each check, since there may be none yet. Its centre must be
    // on the screen for the tap to reach it.
    ASSERT_TRUE(app.advanceUntil(
        [&] { return sky->flyingElement() && screen.contains(centerOnStage(sky->flyingElement())); }));
    app.tap(sky->flyingElement());
}

void skipSeconds(Journey& app, int seconds)
{
    // Zero or fewer seconds leave the clock alone, but the application still settles.
    while (seconds-- > 0)
        wallClock().advance(1);
    app.settle();
}

bool endSkyGame(Journey& app)
{
    // Leaps the whole length of the game, however much of it has already passed.
    skipSeconds(app, kSkyGameSeconds);
    const bool ended = app.advanceUntil([&] { return app.topPopUp<CloudWinPanel>() != nullptr; }, 5);
    // Runs even when no result came; the answer was fixed before it.
    app.advance(kResultSeconds);
    return ended;
}

void startTutorial(Journey& app)
{
    app.pick(MenuCommand::Information);
    app.tapText(loc("ADV_VIDEO"));
    app.tapText(loc("LINK_TUTORIAL"));
    app.waitForSlide();
}

}  // namespace pictureboard
