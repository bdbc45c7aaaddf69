#pragma once

#include "display/DisplayObject.h"
#include "kit/layout/Extent.h"

#include <deque>

namespace pictureboard {

/// Recognises a drag in one direction on an object, and claims its touch so that it taps nothing. A touch
/// that goes the other way, or that something else has claimed, is left alone.
class DragGesture : public QObject {
    Q_OBJECT
public:
    /// The object owns the gesture. `accepts` is asked when a touch begins.
    DragGesture(DisplayObject* object, Qt::Orientation direction, std::function<bool(const Touch&)> accepts);

    bool isDragging() const { return m_dragging; }
    /// A touch for which the condition holds is a drag from its start: it catches something that is moving.
    void setCatchCondition(std::function<bool(const Touch&)> condition) { m_catches = std::move(condition); }
    /// The object has moved under a finger that rests on it: the touch becomes a drag, so that it taps
    /// nothing. A finger that is lifting keeps its tap.
    void catchHeldTouch();

signals:
    void started();
    /// By so much of the object's own space since the last time.
    void moved(double distance);
    /// At so much a second.
    void released(double velocity);

private:
    struct Sample {
        double time;
        double position;
    };

    void follow(TouchEvent& event);
    void begin(const Touch& touch);
    void awaitDrag(const Touch& touch, TouchEvent& event);
    void start(const Touch& touch);
    void finish(double velocity);
    void record(const Touch& touch);
    double velocity() const;

    DisplayObject* m_object;
    Axis m_axis;
    std::function<bool(const Touch&)> m_accepts;
    std::function<bool(const Touch&)> m_catches;
    std::optional<int> m_touchId;
    bool m_dragging = false;
    std::deque<Sample> m_samples;
};

}  // namespace pictureboard
