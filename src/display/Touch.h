#pragma once

#include "platform/Disposable.h"

#include <QPointF>

#include <optional>
#include <vector>

namespace pictureboard {

class DisplayObject;

/// A touch is Cancelled instead of Ended when it must not count: another object claimed it, or the system
/// did.
enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger, or the mouse with its button down.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    QPointF position;  ///< On the stage, like the next two.
    QPointF previousPosition;
    QPointF startPosition;
    double time = 0;              ///< When it last changed, on the wall clock.
    Guard<DisplayObject> target;  ///< What it began on, or what has claimed it since.
    bool claimed = false;

    QPointF location(const DisplayObject* space) const;
    QPointF previousLocation(const DisplayObject* space) const;
    QPointF movement(const DisplayObject* space) const { return location(space) - previousLocation(space); }

    /// Whether the target is the object or lies inside it.
    bool isOn(const DisplayObject* object) const;
    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// An event that travels from its target up to the stage until a listener stops it.
class BubblingEvent {
public:
    void stopPropagation() { m_stopped = true; }

private:
    friend class TouchDispatcher;
    bool m_stopped = false;
};

/// Every touch of the moment. An object hears of one change once, however many of the touches are on it.
struct TouchEvent : BubblingEvent {
    std::vector<Touch> touches;

    /// The touches on the object or inside it, oldest first; of one phase if that is given.
    std::vector<Touch> touchesOn(const DisplayObject* object, std::optional<TouchPhase> phase = {}) const;
    /// The first of them, or null.
    const Touch* touchOn(const DisplayObject* object, std::optional<TouchPhase> phase = {}) const;
    const Touch* touchWithId(int id) const;
};

/// A turn of the mouse wheel, or a swipe on a touchpad.
struct WheelEvent : BubblingEvent {
    QPointF distance;  ///< How far the content should move, in pixels.
};

}  // namespace pictureboard
