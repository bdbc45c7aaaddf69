/*
 * Keeps a list of touches between reports. process() first applies all reports to the list, then
 * deliver() sends each changed touch up from its target through bubble(), and finally drops
 * finished touches and marks the rest Stationary. Wheel turns and claims skip the list's delivery
 * and bubble an event of their own.
 */
#include "display/TouchDispatcher.h"

#include "display/Container.h"
#include "display/time/Clock.h"

#include <set>

namespace pictureboard {

TouchDispatcher::TouchDispatcher(DisplayObject& root)
    : m_root(root)
{
}

void TouchDispatcher::process(std::span<const TouchReport> reports)
{
    for (const TouchReport& report : reports)
        apply(report);
    deliver();
}

void TouchDispatcher::cancelAll()
{
    for (Touch& touch : m_touches)
        touch.phase = TouchPhase::Cancelled;
    deliver();
}

void TouchDispatcher::turnWheel(QPointF position, QPointF distance)
{
    if (!isOnRoot(position))
        return;
    WheelEvent event;
    event.distance = distance;
    bubble(m_root.hitTest(position), &DisplayObject::wheeled, event, [](DisplayObject*) { return true; });
}

void TouchDispatcher::claim(int id, DisplayObject* claimer)
{
    const auto touch = std::ranges::find(m_touches, id, &Touch::id);
    if (touch == m_touches.end())
        return;

    // The event carries a copy of this one touch. The touch in the list keeps its phase and goes
    // on under its new target.
    TouchEvent cancellation;
    cancellation.touches = {*touch};
    cancellation.touches.front().phase = TouchPhase::Cancelled;
    touch->claimed = true;
    // The claimer and its ancestors are left out, as they go on hearing the touch. If a list
    // claims a touch from a button inside it, the button hears Cancelled, but the list and the
    // stage do not.
    bubble(std::exchange(touch->target, claimer), &DisplayObject::touched, cancellation,
           [claimer](DisplayObject* object) { return !claimer->isWithin(object); });
}

const Touch* TouchDispatcher::ongoing(int id) const
{
    const auto touch = std::ranges::find(m_touches, id, &Touch::id);
    // A lifted touch stays in the list until its delivery is over, so its phase has to be checked
    // too.
    return touch == m_touches.end() || touch->isOver() ? nullptr : &*touch;
}

void TouchDispatcher::apply(const TouchReport& report)
{
    // A report that was handled late keeps the time of the touch itself, on the wall clock that times every
    // touch. Time does not run backwards for one finger, whatever noise the lags have.
    const double time = wallClock().elapsedTime() - report.lag;
    const auto touch = std::ranges::find(m_touches, report.id, &Touch::id);
    if (touch != m_touches.end()) {
        // A report that neither moves nor ends the touch leaves its phase alone, so a Stationary
        // touch causes no event. previousPosition is left for deliver() to update: moves from 10
        // to 14 and on to 20 in one batch make one movement of 10.
        const bool moved = report.position != touch->position;
        if (report.phase == TouchPhase::Ended)
            touch->phase = TouchPhase::Ended;
        else if (moved)
            touch->phase = TouchPhase::Moved;
        touch->position = report.position;
        // If the touch stands at 5.00 s and a noisy lag puts this report at 4.98, it stays at
        // 5.00.
        touch->time = std::max(touch->time, time);
    } else if (report.phase == TouchPhase::Began && isOnRoot(report.position)) {
        m_touches.push_back({.id = report.id,
                             .position = report.position,
                             .previousPosition = report.position,
                             .startPosition = report.position,
                             .time = time,
                             .target = m_root.hitTest(report.position)});
    }
}

bool TouchDispatcher::isOnRoot(QPointF position) const
{
    // Points on the edges count as inside: in a root 100 wide, x = 100 is a hit and 100.5 is not.
    return QRectF(0, 0, m_root.width(), m_root.height()).contains(position);
}

void TouchDispatcher::deliver()
{
    // Shared by all touches of this delivery: when two fingers move on one object, it hears a
    // single event that holds both.
    std::set<const DisplayObject*> heard;
    const auto hearsFirstTime = [&](DisplayObject* object) { return heard.insert(object).second; };
    // A handler may claim a touch, so each delivery starts from the touches as they are now.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (size_t index = 0; index < m_touches.size(); ++index) {
        if (m_touches[index].phase == TouchPhase::Stationary)
            continue;
        TouchEvent event;
        event.touches = m_touches;
        bubble(m_touches[index].target, &DisplayObject::touched, event, hearsFirstTime);
    }

    // Finished touches go only after the handlers have seen them Ended or Cancelled.
    std::erase_if(m_touches, std::mem_fn(&Touch::isOver));
    for (Touch& touch : m_touches) {
        touch.phase = TouchPhase::Stationary;
        // The next movement is measured from what has now been delivered.
        touch.previousPosition = touch.position;
    }
}

template <typename Event, typename Filter>
void TouchDispatcher::bubble(DisplayObject* target, void (DisplayObject::*signal)(Event&), Event& event,
                             Filter hears)
{
    // The road is fixed first: handlers move and dispose objects.
    std::vector<Guard<DisplayObject>> road;
    // An object that a handler moves elsewhere still hears the event; one that is gone leaves an
    // empty guard, which is skipped.
    for (DisplayObject* object = target; object; object = object->parentContainer())
        road.emplace_back(object);
    for (const auto& object : road) {
        if (event.m_stopped)
            return;
        if (object && hears(object.get()))
            std::invoke(signal, object.get(), event);
    }
}

}  // namespace pictureboard
