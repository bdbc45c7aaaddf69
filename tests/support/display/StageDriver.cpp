/*
 * Plays the user and the clock for a stage in a window that is never shown. Gestures are built
 * from press, move and release, which keep the fingers that are down in one map and send it as
 * touch events. Time stands still until advance() moves both clocks, frame by frame. Nearly
 * everything ends in settle(), which delivers events and prepares a frame, so a test sees the
 * result as soon as a call returns. drive() must come first, as it sets the window that input goes
 * to.
 */
#include "support/display/StageDriver.h"

#include "display/Snapshot.h"
#include "display/gpu/Painter.h"
#include "display/gpu/RenderTexture.h"
#include "display/time/Clock.h"
#include "platform/PendingWork.h"
#include "support/platform/WindowServer.h"

#include <QDeadlineTimer>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

namespace pictureboard {
namespace {

constexpr double kFrame = 1.0 / kStepsPerSecond;
constexpr std::chrono::seconds kLongestWork(60);

// Rounds to the nearest frame but gives at least one, so that a gesture of zero seconds still
// reaches its end and drag() and pinch() do not divide by zero.
int framesIn(double seconds)
{
    return std::max(1, qRound(seconds / kFrame));
}

void deliverEvents()
{
    QCoreApplication::processEvents();
    // processEvents() leaves deferred deletions alone, so objects given to deleteLater() would
    // otherwise pile up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

QPointF centerOnStage(const DisplayObject* object)
{
    return object->localToGlobal(object->ownBounds().center());
}

// Prefers the middle. Where something else covers that, it tries the centres of a 24 by 24 grid
// over the object's bounds and takes the one nearest to the middle: in a width of 240 the columns
// lie at 5, 15 and so on up to 235. If none will do, the answer is the middle after all.
QPointF grabPointOnStage(const DisplayObject* object)
{
    constexpr int kSteps = 24;
    // A finger lands on whole pixels of the window, and may land a little beside the point.
    constexpr double kLeeway = 4;
    // A point counts when it and its four neighbours, 4 units away, all hit the object or
    // something inside it.
    const auto takes = [object](QPointF point) {
        for (const QPointF offset : {QPointF(), QPointF(kLeeway, 0), QPointF(-kLeeway, 0),
                                     QPointF(0, kLeeway), QPointF(0, -kLeeway)}) {
            const DisplayObject* hit = object->stage()->hitTest(point + offset);
            if (!hit || !hit->isWithin(object))
                return false;
        }
        return true;
    };
    const QPointF middle = centerOnStage(object);
    // The stage is checked first, because takes() needs one.
    if (!object->stage() || takes(middle))
        return middle;
    const QRectF area = object->ownBounds();
    const QTransform toStage = object->transformTo(nullptr);
    const auto distance = [&middle](QPointF to) { return QLineF(middle, to).length(); };
    std::optional<QPointF> nearest;
    for (int row = 0; row < kSteps; ++row) {
        for (int column = 0; column < kSteps; ++column) {
            const QPointF point = toStage.map(area.topLeft() + QPointF((column + 0.5) / kSteps * area.width(),
                                                                       (row + 0.5) / kSteps * area.height()));
            if (takes(point) && (!nearest || distance(point) < distance(*nearest)))
                nearest = point;
        }
    }
    return nearest.value_or(middle);
}

void StageDriver::drive(StageWindow& window)
{
    m_window = &window;
    m_fingers.clear();
    // The window is never shown, so it draws nothing and leaves the frame clock alone.
    window.create();
}

// Goes round once, or, when the driver waits for work, until none is pending. Each round delivers
// events again, as finished work may post results that start more. The assertion leaves only this
// function: the test is marked as failed and its caller goes on.
void StageDriver::settle()
{
    const QDeadlineTimer deadline(kLongestWork);
    for (;;) {
        deliverEvents();
        stage().prepareFrame();
        if (!m_waitsForWork || pendingWork() == 0)
            return;
        ASSERT_FALSE(deadline.hasExpired()) << "Background work does not end";
        QThread::usleep(100);
    }
}

void StageDriver::advance(double seconds)
{
    settle();
    double left = seconds;
    // Two and a half frames become two whole steps and a half one. The tolerance keeps a rounding
    // remainder from adding another step.
    while (left > 1e-9) {
        wallClock().advance(std::min(left, kFrame));
        frameClock().advance(std::min(left, kFrame));
        settle();
        left -= kFrame;
    }
}

bool StageDriver::advanceUntil(const std::function<bool()>& condition, double mostSeconds)
{
    settle();
    // The condition is asked before each frame, so no time passes when it already holds.
    for (int frame = 0; frame < framesIn(mostSeconds) && !condition(); ++frame)
        advance(kFrame);
    return condition();
}

void StageDriver::press(QPointF point, int finger)
{
    // The finger is recorded before the event is sent, because sendTouches() goes through the
    // recorded fingers.
    m_fingers[finger] = point;
    sendTouches({{finger, QEventPoint::Pressed}});
}

void StageDriver::move(QPointF point, int finger)
{
    // The finger must be down: at() throws for one that is not.
    m_fingers.at(finger) = point;
    sendTouches({{finger, QEventPoint::Updated}});
}

// Both fingers move in one event, so that the stage does not see a state in which only one has
// moved.
void StageDriver::moveBoth(QPointF first, QPointF second)
{
    m_fingers.at(0) = first;
    m_fingers.at(1) = second;
    sendTouches({{0, QEventPoint::Updated}, {1, QEventPoint::Updated}});
}

void StageDriver::release(int finger)
{
    sendTouches({{finger, QEventPoint::Released}});
    // Forgotten only now, since the release event still needs its position.
    m_fingers.erase(finger);
}

void StageDriver::tap(QPointF point)
{
    press(point);
    release();
}

void StageDriver::tap(const DisplayObject* object)
{
    ASSERT_NE(object, nullptr) << "There is nothing to tap";
    settle();
    const QPointF point = centerOnStage(object);
    const DisplayObject* hit = stage().hitTest(point);
    ASSERT_TRUE(QRectF({0, 0}, stage().size()).contains(point))
        << object->metaObject()->className() << " is off the stage";
    // The hit may lie inside the object or around it, so a label can be tapped where its button
    // takes the touch. Hitting the bare stage does not count.
    ASSERT_TRUE(hit != &stage() && (hit->isWithin(object) || object->isWithin(hit)))
        << object->metaObject()->className() << " is covered by " << hit->metaObject()->className();
    tap(point);
}

// Time passes before each move. Over four frames the finger goes to a quarter, a half, three
// quarters and the very end, where it is released.
void StageDriver::drag(QPointF from, QPointF to, double seconds)
{
    press(from);
    for (int frame = 1, frames = framesIn(seconds); frame <= frames; ++frame) {
        advance(kFrame);
        move(QLineF(from, to).pointAt(static_cast<double>(frame) / frames));
    }
    release();
}

// Each line is the path of one finger, from its first point to its second.
void StageDriver::pinch(QLineF first, QLineF second, double seconds)
{
    press(first.p1(), 0);
    press(second.p1(), 1);
    for (int frame = 1, frames = framesIn(seconds); frame <= frames; ++frame) {
        advance(kFrame);
        const double progress = static_cast<double>(frame) / frames;
        moveBoth(first.pointAt(progress), second.pointAt(progress));
    }
    release(0);
    release(1);
}

void StageDriver::turnWheel(QPointF point, int notches)
{
    const QPointF at = inWindow(point);
    // A notch is 120 units of vertical turn, so two notches send 240 and a negative number turns
    // the other way.
    QWheelEvent event(at, at, {}, {0, notches * QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_window, &event);
    settle();
}

void StageDriver::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(m_window, key, modifiers);
    settle();
}

void StageDriver::type(const QString& text)
{
    // Going by code points keeps a character outside the basic plane, such as an emoji, in one
    // event instead of splitting its surrogate pair.
    for (const char32_t character : text.toUcs4()) {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&character, 1));
        QCoreApplication::sendEvent(m_window, &event);
    }
    settle();
}

// Takes device pixels: at a ratio of 2, 1600 by 960 asks for a window of 800 by 480.
void StageDriver::resizeWindow(QSize pixels)
{
    const QSize before = m_window->size();
    ASSERT_TRUE(resizeAndHearBack(*m_window, pixels / m_window->devicePixelRatio()))
        << "The display server does not answer";
    // A window that is never shown hears of its size from nobody else.
    QResizeEvent event(m_window->size(), before);
    QCoreApplication::sendEvent(m_window, &event);
    settle();
}

QImage StageDriver::screenshot()
{
    settle();
    return copyStage(stage());
}

// Unlike screenshot(), this has the window paint itself, at its full pixel size. The final format
// ignores alpha.
QImage StageDriver::windowShot()
{
    settle();
    return drawToImage(m_window->pixelSize(), [&](Painter& painter) { m_window->paint(painter); })
        .convertToFormat(QImage::Format_RGBX8888);
}

void StageDriver::loseContext()
{
    ASSERT_TRUE(m_window->gpu().open());
}

QPointF StageDriver::inWindow(QPointF stagePoint) const
{
    // The fit gives device pixels, while Qt's events use units independent of the device, hence
    // the division.
    return m_window->fit().toWindow(stagePoint) / m_window->devicePixelRatio();
}

// A touch event has to name every finger that is down, so those without a change are sent as
// stationary. The touch device is made once and shared by all drivers.
void StageDriver::sendTouches(const std::map<int, QEventPoint::State>& changes)
{
    static QPointingDevice* const screen = QTest::createTouchDevice();
    auto sequence = QTest::touchEvent(m_window, screen, false);
    for (const auto& [finger, position] : m_fingers) {
        const auto change = changes.find(finger);
        if (change == changes.end())
            sequence.stationary(finger);
        else if (change->second == QEventPoint::Pressed)
            sequence.press(finger, inWindow(position).toPoint());
        else if (change->second == QEventPoint::Released)
            sequence.release(finger, inWindow(position).toPoint());
        else
            sequence.move(finger, inWindow(position).toPoint());
    }
    sequence.commit(false);
    settle();
}

}  // namespace pictureboard
