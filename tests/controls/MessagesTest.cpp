/*
 * Tests the messages that appear above the other content: toasts that leave by themselves,
 * confirmations that carry an action, and the busy screen. A button underneath counts the taps
 * that reach it, which shows whether a message lets touches through. The last test shows long
 * texts on the various stages in both editions and looks for any that had to shrink.
 */
#include "controls/popups/AlertPanelTwoButtons.h"
#include "controls/popups/ScreenPreloader.h"
#include "controls/popups/Toast.h"
#include "data/Loc.h"
#include "data/Main.h"
#include "kit/buttons/Button.h"
#include "kit/panels/PopUps.h"
#include "support/controls/TestScreen.h"

#include <QSignalSpy>

namespace pictureboard {
namespace {

struct MessagesTest : testing::Test {
    TestScreen screen;
    // Needs the current stage, so `screen` must be created first; the spy in turn needs the
    // button.
    Button* below = currentStage().add<Button>("Below");
    QSignalSpy tapsBelow{below, &Button::triggered};
};

TEST_F(MessagesTest, AToastWaitsFadesAndCloses)
{
    const Guard toast = showToast("Saved", NotifType::Success);
    const QSignalSpy closed(toast, &Toast::closed);
    screen.advance(2.9);
    // Centred on a stage of 1280 by 800: 192 + 896 / 2 is 640, and 320 + 160 / 2 is 400.
    EXPECT_EQ(toast->bounds(), QRectF(192, 320, 896, 160));
    EXPECT_EQ(screen.pixel({640, 330}), 0x77B3D4);

    screen.tap(centerOnStage(below));
    EXPECT_EQ(tapsBelow.size(), 1);
    screen.advance(0.6);
    // The toast waits three seconds and fades for one: at 3.5 seconds it is half faded, and at 4.1
    // it is gone.
    EXPECT_NEAR(toast->alpha(), 0.5, 0.05);
    screen.advance(0.6);
    EXPECT_FALSE(toast);
    EXPECT_EQ(closed.size(), 1);
}

TEST_F(MessagesTest, ATouchClosesOnlyTheTopToastAndOnlyOnce)
{
    const Guard lower = showToast("First", NotifType::Info, 8);
    const QSignalSpy closed(showToast("Second", NotifType::Error), &Toast::closed);
    screen.tap({640, 330});
    EXPECT_EQ(closed.size(), 1);

    screen.advance(5);
    // The touched toast's own time would have run out by now, and that must not report a second
    // closing. The lower one was given eight seconds and is still there.
    EXPECT_EQ(closed.size(), 1);
    EXPECT_TRUE(lower);
}

TEST_F(MessagesTest, AConfirmationActsOnlyOnOkAndWhileItsContextLives)
{
    int actions = 0;
    const auto ask = [&] { confirm("Title", "Sure?", below, [&] { ++actions; }); };

    ask();
    screen.tap(findText(loc("CANCEL")));
    ask();
    popUps().closeTopLevel();
    EXPECT_EQ(actions, 0);

    ask();
    screen.tap(findText("OK"));
    EXPECT_EQ(actions, 1);

    ask();
    // With its context gone, OK still closes the confirmation but no longer runs the action.
    below->dispose();
    screen.tap(findText("OK"));
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(popUps().numChildren(), 0);
}

TEST_F(MessagesTest, TheBusyScreenBlocksTouchesUntilItEnds)
{
    ScreenPreloader* busy = showBusy("Wait", ScreenPreloader::CancelButton::Hidden);
    screen.tap(centerOnStage(below));
    EXPECT_EQ(tapsBelow.size(), 0);
    EXPECT_EQ(findIcon("btn_cancel"), nullptr);
    busy->dispose();

    busy = showBusy("Wait");
    const QSignalSpy closed(busy, &ScreenPreloader::closed);
    // Disposes the busy screen on cancelling, so that the tap after it reaches the button below.
    QObject::connect(busy, &ScreenPreloader::closed, busy, &Disposable::dispose);
    screen.tap(findIcon("btn_cancel"));
    screen.tap(below);
    EXPECT_EQ(closed.size(), 1);
    EXPECT_EQ(tapsBelow.size(), 1);
}

void expectWhole(TestScreen& screen, DisplayObject* message, const QString& shot)
{
    screen.saveShot(shot);
    // Joined into one string, so that a failure prints the texts that were shrunk.
    EXPECT_EQ(shrunkTexts(message).join('|').toStdString(), "");
    // Clears the stage for the next message, so the pointer must not be used after this call.
    message->dispose();
}

TEST(Messages, ShowTheLongestTextsAtFullSizeOnEveryStage)
{
    for (const QSize size : kStageSizes) {
        for (const QString& locale : Main::EDITIONS) {
            SCOPED_TRACE(size.width());
            TestScreen screen(size, locale);
            expectWhole(screen, showToast(locLines("STARTS_CLOUDGAME"), NotifType::Info), "hint");
            expectWhole(screen, showToast(loc("ERROR_SERVER"), NotifType::Error), "toast");
            expectWhole(screen, showBusy(loc("PUBLISHING")), "busy");
            expectWhole(screen,
                        popUps().showModal<AlertPanelTwoButtons>(loc("ALERT_NEW_BOARD_TTL"),
                                                                 loc("ALERT_NEW_BOARD_TXT")),
                        "confirmation");
        }
    }
}

}  // namespace
}  // namespace pictureboard
