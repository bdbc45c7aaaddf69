#pragma once

#include "display/StageWindow.h"
#include "platform/Rgb.h"

#include <QImage>

#include <map>

namespace pictureboard {

/// Uses a stage's window as a person would, on clocks that move only when told to. Points are on the stage.
/// Everything goes through the window's real event handling, and every action ends with settle().
class StageDriver {
public:
    explicit StageDriver(StageWindow& window) { drive(window); }

    Stage& stage() { return m_window->stage(); }
    StageWindow& stageWindow() { return *m_window; }

    /// Waits until all background work has been delivered, disposed objects are deleted and layout is done.
    void settle();
    /// Only what can be done without waiting for background work: for a request that is meant to hang.
    void setWaitsForWork(bool waits) { m_waitsForWork = waits; }
    /// Moves both clocks on, frame by frame.
    void advance(double seconds);
    /// Advances until the condition holds; false when it still does not after that long.
    bool advanceUntil(const std::function<bool()>& condition, double mostSeconds = 10);

    void press(QPointF point, int finger = 0);
    void move(QPointF point, int finger = 0);
    /// Moves fingers 0 and 1 in one event.
    void moveBoth(QPointF first, QPointF second);
    void release(int finger = 0);

    void tap(QPointF point);
    /// Taps the middle of the object, and fails the test if something else would take that touch.
    void tap(const DisplayObject* object);
    /// Presses, moves in one step a frame, and lets go at once, so that a list flies on.
    void drag(QPointF from, QPointF to, double seconds = 0.25);
    /// Two fingers, each from one point to another.
    void pinch(QLineF first, QLineF second, double seconds = 0.25);
    /// Positive notches scroll towards the start.
    void turnWheel(QPointF point, int notches);

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void type(const QString& text);
    void back() { key(Qt::Key_Back); }

    /// Gives the window another size in pixels, as a person who resizes it or turns the device does.
    void resizeWindow(QSize pixels);
    /// Everything that the stage shows; opaque.
    QImage screenshot();
    /// All of the window, with the stage where it shows in it.
    QImage windowShot();
    Rgb pixel(QPointF point) { return screenshot().pixel(point.toPoint()) & kWhite; }
    /// Destroys the GPU context and makes a new one.
    void loseContext();

protected:
    /// For a fixture whose window comes later, or is replaced.
    StageDriver() = default;
    void drive(StageWindow& window);

private:
    void sendTouches(const std::map<int, QEventPoint::State>& changes);
    /// Where a point of the stage lies in the window, in Qt's units.
    QPointF inWindow(QPointF stagePoint) const;

    StageWindow* m_window = nullptr;
    std::map<int, QPointF> m_fingers;
    bool m_waitsForWork = true;
};

/// The middle of an object, on the stage.
QPointF centerOnStage(const DisplayObject* object);
/// The point of an object nearest to its middle where a touch lands on it, on the stage; its middle where
/// none does. An arc text, say, takes touches only near its letters.
QPointF grabPointOnStage(const DisplayObject* object);

}  // namespace pictureboard
