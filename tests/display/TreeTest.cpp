/*
 * Drives a 400 by 300 stage in a test window with touches, mouse, keys, wheel events and resizes,
 * and compares what the display objects report with worked-out numbers. The input tests attach a
 * recorder through listenTo(), send the input, then compare the phases heard, so a recorder has to
 * be attached before the press that it should hear. Later tests cover disposal in mid-event,
 * drawing on demand, and the mapping between window and stage. The StageFit tests at the end need
 * no window and check that mapping by its numbers alone.
 */
#include "display/Quad.h"
#include "display/StageFit.h"
#include "display/time/Tween.h"
#include "platform/Http.h"
#include "platform/SqlConnection.h"
#include "support/display/TestStage.h"
#include "support/platform/TemporaryHome.h"
#include "support/platform/Waiting.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

namespace pictureboard {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using enum TouchPhase;

class Tree : public testing::Test, public TestStage {
protected:
    Tree()
        : TestStage({400, 300})
    {
    }

    // The rectangle is in the container's own coordinates. In a group scaled by 2, a quad of 50 by
    // 50 therefore covers 100 by 100 on the stage.
    static Quad* addQuad(Container& container, QRectF rect)
    {
        auto* quad = container.add<Quad>(rect.size());
        quad->setPosition(rect.topLeft());
        return quad;
    }

    /// The phases of the touches that the object hears of from now on.
    std::vector<TouchPhase>& listenTo(DisplayObject* object)
    {
        // A std::map never moves its values, so this reference, the one in the handler and the one
        // returned all stay valid when later calls add other objects.
        auto& phases = m_heard[object];
        QObject::connect(object, &DisplayObject::touched, [object, &phases](TouchEvent& event) {
            // One event can add several phases, since it also carries the object's touches that
            // did not change. Those come as Stationary.
            for (const Touch& touch : event.touchesOn(object))
                phases.push_back(touch.phase);
        });
        return phases;
    }

private:
    std::map<DisplayObject*, std::vector<TouchPhase>> m_heard;
};

TEST_F(Tree, BoundsFollowPivotScaleAndRotationIntoAnySpace)
{
    auto* group = stage().add<Container>();
    group->setPosition({100, 50});
    group->setScale(2);
    // The pivot (20, 5) lands on (10, 20) in the group. A quarter turn swaps 40 by 10 into 10 by
    // 40 around that point, giving (5, 0, 10, 40). The group doubles it and adds (100, 50), giving
    // (110, 50, 20, 80), and the stranger's space starts 100 further right, giving (10, 50, 20,
    // 80).
    Quad* quad = addQuad(*group, {10, 20, 40, 10});
    quad->centerPivot();
    // The two full turns on top must drop out, since rotation() is expected to answer with the
    // plain quarter turn.
    quad->setRotation(kPi / 2 + 4 * kPi);
    // Counted in, this hidden quad would stretch the group's bounds to beyond 1000 pixels.
    addQuad(*group, {500, 500, 9, 9})->setVisible(false);
    Quad* stranger = addQuad(stage(), {100, 0, 1, 1});

    EXPECT_NEAR(quad->rotation(), kPi / 2, 1e-9);
    EXPECT_EQ(quad->ownBounds(), QRectF(0, 0, 40, 10));
    EXPECT_EQ(quad->bounds().toRect(), QRect(5, 0, 10, 40));
    EXPECT_EQ(group->bounds(), QRectF(110, 50, 20, 80));
    EXPECT_EQ(quad->boundsIn(stranger), QRectF(10, 50, 20, 80));

    // A side 1 long that leans by 45 degrees adds sin 45°, about 0.707, to the width of 1.
    stranger->setSkew({-kPi / 4, 0});
    EXPECT_NEAR(stranger->width(), 1 + std::sqrt(0.5), 1e-9);
}

TEST_F(Tree, TheTopmostTouchableObjectTakesATouch)
{
    Quad* below = addQuad(stage(), {0, 0, 200, 200});
    auto* group = stage().add<Container>();
    Quad* above = addQuad(*group, {0, 0, 100, 100});
    // Full transparency does not take an object out of hit testing; only the flags and the clip
    // below do.
    above->setAlpha(0);
    EXPECT_EQ(stage().hitTest({50, 50}), above);
    EXPECT_EQ(stage().hitTest({300, 50}), &stage());

    group->setTouchGroup(true);
    // A touch group answers in place of its children, so the quad inside it is no longer found.
    EXPECT_EQ(stage().hitTest({50, 50}), group);
    group->setClipRect(QRectF(0, 0, 20, 20));
    // The point (50, 50) lies outside the clip of 20 by 20, so the touch falls through to the quad
    // behind the group.
    EXPECT_EQ(stage().hitTest({50, 50}), below);
    // Tested at (10, 10), inside the clip, so that only the touchable flag can be what turns the
    // touch away.
    group->setTouchable(false);
    EXPECT_EQ(stage().hitTest({10, 10}), below);
}

TEST_F(Tree, ATouchStaysWithItsObjectAndBubblesUntilStopped)
{
    auto* group = stage().add<Container>();
    group->setScale(2);
    Quad* quad = addQuad(*group, {0, 0, 50, 50});
    const auto& onGroup = listenTo(group);
    const auto& onStage = listenTo(&stage());
    QPointF moved;
    // Connected after the recorder on the same group, which still hears the move. Stopping the
    // event keeps it from the stage, not from the object it has reached.
    QObject::connect(group, &DisplayObject::touched, [&](TouchEvent& event) {
        if (const Touch* touch = event.touchOn(quad, Moved)) {
            moved += touch->movement(group);
            event.stopPropagation();
        }
    });

    // The finger travels (300, 200) on the stage and leaves the quad, yet the move still belongs
    // to the quad. Measured in the group, which is scaled by 2, that is (150, 100).
    press({20, 20});
    move({320, 220});
    release();

    EXPECT_EQ(moved, QPointF(150, 100));
    EXPECT_THAT(onGroup, ElementsAre(Began, Moved, Ended));
    EXPECT_THAT(onStage, ElementsAre(Began, Ended));
}

TEST_F(Tree, AContainerHearsTwoFingersInOneEvent)
{
    addQuad(stage(), {0, 0, 100, 100});
    addQuad(stage(), {200, 0, 100, 100});
    const auto& heard = listenTo(&stage());

    // The phases expected below fall into four events: Began; Stationary, Began; Moved, Moved;
    // Ended, Stationary. The quads differ, but their common ancestor hears of both fingers
    // together.
    press({50, 50}, 0);
    press({250, 50}, 1);
    moveBoth({60, 50}, {240, 50});
    release(0);

    EXPECT_THAT(heard, ElementsAre(Began, Stationary, Began, Moved, Moved, Ended, Stationary));
}

TEST_F(Tree, AClaimedTouchIsCancelledForThoseInside)
{
    auto* list = stage().add<Container>();
    const auto& onRow = listenTo(addQuad(*list, {0, 0, 100, 100}));
    const auto& onList = listenTo(list);

    press({50, 50});
    // From here on the row is out of the touch: it hears Cancelled once and nothing of the move or
    // the release. The list goes on without a Cancelled of its own.
    stage().touches().claim(0, list);
    move({50, 90});
    release();

    EXPECT_THAT(onRow, ElementsAre(Began, Cancelled));
    EXPECT_THAT(onList, ElementsAre(Began, Moved, Ended));
}

TEST_F(Tree, TheLeftMouseButtonIsAFingerAndEscapeGoesBack)
{
    const auto& heard = listenTo(addQuad(stage(), {0, 0, 100, 100}));
    QSignalSpy backs(&stage(), &Stage::backPressed);

    // Neither this right click nor the move after the release may add a phase; only what happens
    // between left press and left release counts.
    QTest::mouseClick(&window, Qt::RightButton, {}, {50, 50});
    QTest::mousePress(&window, Qt::LeftButton, {}, {50, 50});
    QTest::mouseMove(&window, {70, 50});
    QTest::mouseRelease(&window, Qt::LeftButton, {}, {70, 50});
    QTest::mouseMove(&window, {80, 50});
    // The Escape key and back() are two ways to the same signal, hence the two emissions counted
    // below.
    key(Qt::Key_Escape);
    back();

    EXPECT_THAT(heard, ElementsAre(Began, Moved, Ended));
    EXPECT_EQ(backs.size(), 2);
}

TEST_F(Tree, ATouchHeardLateKeepsTheTimeItHappened)
{
    std::vector<double> times;
    QObject::connect(addQuad(stage(), {0, 0, 100, 100}), &DisplayObject::touched,
                     [&](TouchEvent& event) { times.push_back(event.touches.front().time); });
    // Static, so that the touch device is created once for the process, however often the test
    // runs.
    static QPointingDevice* const screen = QTest::createTouchDevice();
    const auto tap = [&](quint64 timestamp) {
        for (const auto& [type, state] : {std::pair(QEvent::TouchBegin, QEventPoint::Pressed),
                                          std::pair(QEvent::TouchEnd, QEventPoint::Released)}) {
            QTouchEvent event(type, screen, Qt::NoModifier, {QEventPoint(1, state, {50, 50}, {50, 50})});
            event.setTimestamp(timestamp);
            QCoreApplication::sendEvent(&window, &event);
        }
    };
    // The system's count of milliseconds has an origin of its own; the first event is taken as prompt.
    constexpr quint64 kPrompt = 5'000'000;
    constexpr double kWaited = 0.4;
    tap(kPrompt);
    // A timestamp 400 milliseconds before the first one stands for a tap that is delivered 0.4
    // seconds late.
    tap(kPrompt - qRound64(kWaited * 1000));

    // The first tap must equal this reading exactly, so the wall clock may not be advanced between
    // the taps and here.
    const double now = wallClock().elapsedTime();
    constexpr double kTolerance = 0.05;
    EXPECT_THAT(times, ElementsAre(now, now, testing::DoubleNear(now - kWaited, kTolerance),
                                   testing::DoubleNear(now - kWaited, kTolerance)));
}

TEST_F(Tree, DisposingInsideItsOwnHandlerIsSafeAndSilent)
{
    // Declared before the database, so that it is destroyed after it and the directory outlasts
    // the connection.
    const TemporaryHome home;
    SqlConnection database(home.path() + "/none.db");
    QTcpServer mute;
    ASSERT_TRUE(mute.listen(QHostAddress::LocalHost));
    // The stage itself may count as a live object, so the test compares with this number instead
    // of zero.
    const int objectsBefore = liveDisplayObjects();

    auto* screen = stage().add<Container>();
    Quad* button = addQuad(*screen, {0, 0, 100, 100});
    const auto forbidden = [](auto&&...) { ADD_FAILURE() << "A disposed object was called"; };
    // The third argument is the object whose disposal ends the connection. Here the sender
    // outlives it, so silence depends on that argument alone.
    Disposable::connect(&stage(), &Stage::backPressed, screen, [&] { forbidden(); });
    Disposable::connect(button, &DisplayObject::touched, screen, [&] {
        // Four kinds of pending work are started, each tied to the button or to the screen.
        // Disposing the screen has to call off all of them, with the button going as its child.
        tween(button, 0.1).x(50).then(forbidden);
        wallClock().delayCall(screen, 0.1, forbidden);
        database.run(
            screen, [](SqlSession&) { return 1; }, forbidden);
        sendRequest({QUrl(QString("http://127.0.0.1:%1/").arg(mute.serverPort()))}, screen, forbidden);

        screen->dispose();
        EXPECT_EQ(stage().numChildren(), 0);
        EXPECT_EQ(Guard(button).get(), nullptr);
        emit stage().backPressed();
        // One second is well past the 0.1 seconds of the tween and of the delayed call, so either
        // would fire now if it were still alive.
        frameClock().advance(1);
        wallClock().advance(1);
        // Read through the plain pointer after disposal: the memory has to last until the handler
        // returns, though the Guard is already null. A position of 0 shows that the tween never
        // moved it.
        EXPECT_EQ(button->x(), 0);
    });
    // The reverse of the case above: the receiver lives on and the sender is disposed, just before
    // the event would bubble up to it.
    Disposable::connect(screen, &DisplayObject::touched, &stage(), [&] { forbidden(); });

    // The press triggers the disposal, so the move and the release arrive for a target that is
    // gone.
    drag({50, 50}, {60, 60});

    EXPECT_EQ(liveDisplayObjects(), objectsBefore);
}

TEST_F(Tree, AShownWindowDrawsOnlyWhenSomethingVisibleChanges)
{
    Quad* shown = addQuad(stage(), {0, 0, 100, 100});
    Quad* hidden = addQuad(stage(), {0, 0, 100, 100});
    hidden->setVisible(false);
    QSignalSpy frames(&window, &StageWindow::frameShown);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    bool arrived = false;
    tween(shown, 0.05).x(50).then([&] { arrived = true; });
    // Waiting for needsFrame() to turn false as well keeps the tween's last frame out of the count
    // that starts below.
    waitUntil([&] { return arrived && !stage().needsFrame(); });
    EXPECT_FALSE(frames.isEmpty());

    QSignalSpy requests(&stage(), &Stage::frameRequested);
    bool called = false;
    // Neither change can be seen: the first quad is hidden, and the second is already at 50 when
    // the tween ends.
    hidden->setX(10);
    shown->setX(50);
    // The call has to come through the frame clock, which shows that the clock runs on without
    // asking for a frame.
    frameClock().delayCall(shown, 0.05, [&] { called = true; });
    waitUntil([&] { return called; });
    EXPECT_TRUE(requests.isEmpty());

    window.hide();
    EXPECT_TRUE(waitUntil([] { return !frameClock().isRunning(); }));
}

TEST_F(Tree, AResizedWindowShowsTheWholeStageInItsMiddleAndTouchesLandWhereItIsDrawn)
{
    constexpr Rgb kRed = 0xFF0000;
    constexpr Rgb kBlue = 0x0000FF;
    Quad* corner = addQuad(stage(), {300, 200, 100, 100});
    corner->setColor(kRed);
    // Lies wholly above the stage, at y from -100 to 0. In the turned window it would cover y from
    // 12 to 87, where the checks at 40 and 82 look for it.
    Quad* beyond = addQuad(stage(), {0, -100, 400, 100});
    beyond->setColor(kBlue);
    const auto& heard = listenTo(corner);
    const auto& heardBeyond = listenTo(beyond);
    int wheeledBeyond = 0;
    QObject::connect(beyond, &DisplayObject::wheeled, [&](WheelEvent&) { ++wheeledBeyond; });

    // Turned: the stage shows at 3/4 of its size, 87 pixels from the window's top.
    resizeWindow({300, 400});
    EXPECT_EQ(stage().size(), QSize(400, 300));
    const QImage shown = windowShot();
    ASSERT_EQ(shown.size(), QSize(300, 400));
    // QImage::pixel() has the alpha in its top byte, which the mask removes. The corner's middle
    // (350, 250) shows at 350 * 0.75 = 262.5 and 87 + 250 * 0.75 = 274.5.
    EXPECT_THAT(shown.pixel(262, 275) & kWhite, IsNearColor(kRed, 2));
    EXPECT_THAT(shown.pixel(100, 150) & kWhite, IsNearColor(kWhite, 2));
    for (const QPoint outside : {QPoint(150, 40), QPoint(150, 82), QPoint(150, 320)}) {
        EXPECT_THAT(shown.pixel(outside) & kWhite, Not(IsNearColor(kBlue, 60))) << outside.y();
        EXPECT_THAT(shown.pixel(outside) & kWhite, Not(IsNearColor(kWhite, 60))) << outside.y();
    }

    // Where the corner shows, and where the stage's middle shows.
    QTest::mouseClick(&window, Qt::LeftButton, {}, {262, 275});
    QTest::mouseClick(&window, Qt::LeftButton, {}, {150, 200});
    EXPECT_THAT(heard, ElementsAre(Began, Ended));
    // Where nothing of the stage shows, over what lies beyond its edge.
    QTest::mouseClick(&window, Qt::LeftButton, {}, {150, 40});
    QWheelEvent wheel({150, 40}, {150, 40}, {}, {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&window, &wheel);
    EXPECT_THAT(heardBeyond, IsEmpty());
    EXPECT_EQ(wheeledBeyond, 0);

    resizeWindow({400, 300});
    // At its first size again, the window must match the stage's own picture pixel for pixel, with
    // no scaling left over.
    EXPECT_EQ(differingShare(windowShot(), screenshot()), 0);
}

/// Answers where its caret is, in the window's units of a stage that fills the window.
class CaretAt : public Quad {
public:
    bool handleInput(QEvent& event) override
    {
        // The type decides the cast below; other events are left unhandled.
        if (event.type() != QEvent::InputMethodQuery)
            return false;
        static_cast<QInputMethodQueryEvent&>(event).setValue(Qt::ImCursorRectangle, QRectF(300, 200, 10, 20));
        return true;
    }
};

TEST_F(Tree, TheInputMethodFindsTheCaretWhereTheStageShowsIt)
{
    stage().setFocus(stage().add<CaretAt>());
    resizeWindow({300, 400});
    QInputMethodQueryEvent query(Qt::ImCursorRectangle);
    QCoreApplication::sendEvent(&window, &query);
    // The answer comes back scaled by 3/4 and moved down by 87: 300 becomes 225, 200 becomes 150 +
    // 87 = 237, and 10 by 20 becomes 7.5 by 15.
    EXPECT_EQ(query.value(Qt::ImCursorRectangle).toRectF(), QRectF(225, 237, 7.5, 15));
}

TEST(StageFit, TheWholeStageShowsAsLargeAsItFitsInTheMiddleOnWholePixels)
{
    struct Case {
        QSize stage, window;
        QRectF area;
    };
    // The smaller of the two ratios sets the scale, and the margin is rounded down. For 1280 by
    // 800 in 800 by 1280 that is 0.625, so 800 by 500 with (1280 - 500) / 2 = 390 above. In the
    // last case 390.5 becomes 390. The size itself may stay fractional, as 400.625 does.
    for (const auto& [stage, window, area] : {Case{{1280, 800}, {1280, 800}, {0, 0, 1280, 800}},
                                              Case{{1280, 800}, {800, 1280}, {0, 390, 800, 500}},
                                              Case{{1280, 800}, {2560, 800}, {640, 0, 1280, 800}},
                                              Case{{1280, 800}, {641, 401}, {0, 0, 641, 400.625}},
                                              Case{{800, 1280}, {1281, 800}, {390, 0, 500, 800}}}) {
        const StageFit fit(stage, window);
        EXPECT_EQ(fit.area(), area) << window.width() << 'x' << window.height();
        EXPECT_EQ(fit.toStage(fit.toWindow({123, 456})), QPointF(123, 456));
        EXPECT_EQ(fit.transform().mapRect(QRectF({0, 0}, stage)), area);
    }
}

TEST(StageFit, AWindowSmallerThanTheSmallestStageShowsTheSmallestInItsShape)
{
    const QSize smallest(640, 400);
    struct Case {
        QSize window, stage;
    };
    // The side that falls short by the larger factor decides. For 400 by 240 the factors are 1.6
    // and 1.667, so the stage is 400 high and 400 * 1.667, rounded to 667, wide. A window that is
    // large enough is taken as it is.
    for (const auto& [window, stage] :
         {Case{{1280, 800}, {1280, 800}}, Case{{640, 400}, {640, 400}}, Case{{2560, 800}, {2560, 800}},
          Case{{400, 240}, {667, 400}}, Case{{240, 240}, {640, 640}}, Case{{320, 200}, {640, 400}},
          Case{{639, 1000}, {640, 1002}}, Case{{800, 300}, {1067, 400}}, Case{{480, 800}, {640, 1067}}}) {
        EXPECT_EQ(stageFor(window, smallest), stage) << window.width() << 'x' << window.height();
        // It fills the window but for less than a pixel.
        const StageFit fit(stage, window);
        // Rounding the stage to whole pixels bends its shape a little: 667 by 400 fits into 400 by
        // 240 as 400 by about 239.9.
        EXPECT_NEAR(fit.area().width(), window.width(), 1);
        EXPECT_NEAR(fit.area().height(), window.height(), 1);
    }
}

}  // namespace
}  // namespace pictureboard
