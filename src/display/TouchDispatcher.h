#pragma once

#include "display/Touch.h"

#include <span>

namespace pictureboard {

/// What the device reports of one finger.
struct TouchReport {
    int id;
    TouchPhase phase;
    QPointF position;
    double lag = 0;  ///< Seconds between the change and its report: the touch happened that long before.
};

/// Keeps the current touches of a stage and delivers their changes to the objects they began on. A finger
/// that comes down, or a wheel that is turned, outside the stage, where a window shows none of it, touches
/// nothing, not even what lies beyond the stage's edge; a finger that began on it is followed anywhere.
class TouchDispatcher {
public:
    explicit TouchDispatcher(DisplayObject& root);

    void process(std::span<const TouchReport> reports);
    void cancelAll();
    void turnWheel(QPointF position, QPointF distance);

    /// Makes the object the touch's target for the rest of its life. Those that heard the touch so far and
    /// will not any more hear it cancelled: this is how a drag that scrolls never taps.
    void claim(int id, DisplayObject* claimer);
    /// The finger with that id as it is now, or null once it has lifted.
    const Touch* ongoing(int id) const;

private:
    void apply(const TouchReport& report);
    bool isOnRoot(QPointF position) const;
    void deliver();
    template <typename Event, typename Filter>
    static void bubble(DisplayObject* target, void (DisplayObject::*signal)(Event&), Event& event,
                       Filter hears);

    DisplayObject& m_root;
    std::vector<Touch> m_touches;
};

}  // namespace pictureboard
