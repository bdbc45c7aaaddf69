#include "kit/scrolling/DragGesture.h"

#include "display/Stage.h"

namespace pictureboard {
namespace {

/// The velocity is that of the last so many seconds, so a finger that rests before it lifts throws nothing.
constexpr double kVelocityWindow = 0.1;
/// Events that arrive in a burst must not look like a very fast finger.
constexpr double kShortestSpan = 0.008;

/// How far a finger may wander in a tap.
double tapTolerance()
{
    constexpr double kLeast = 8;
    constexpr double kShareOfStage = 0.008;
    return std::max(kLeast, currentStage().width() * kShareOfStage);
}

}  // namespace

DragGesture::DragGesture(DisplayObject* object, Qt::Orientation direction,
                         std::function<bool(const Touch&)> accepts)
    : QObject(object)
    , m_object(object)
    , m_axis{direction}
    , m_accepts(std::move(accepts))
{
    connect(object, &DisplayObject::touched, this, &DragGesture::follow);
}

void DragGesture::follow(TouchEvent& event)
{
    const Touch* touch = m_touchId ? event.touchWithId(*m_touchId) : nullptr;
    if (!touch || touch->phase == TouchPhase::Began) {
        if (const Touch* began = event.touchOn(m_object, TouchPhase::Began))
            begin(*began);
        return;
    }
    if (touch->phase == TouchPhase::Stationary)
        return;

    record(*touch);
    if (m_dragging)
        emit moved(m_axis.along(touch->movement(m_object)));
    if (touch->isOver())
        finish(touch->phase == TouchPhase::Ended ? velocity() : 0);
    else if (!m_dragging)
        awaitDrag(*touch, event);
}

void DragGesture::begin(const Touch& touch)
{
    // The end of the last touch went unheard if something stopped it on its way here.
    finish(0);
    if (touch.claimed || !m_accepts(touch))
        return;
    m_touchId = touch.id;
    record(touch);
    if (m_catches && m_catches(touch))
        start(touch);
}

void DragGesture::awaitDrag(const Touch& touch, TouchEvent& event)
{
    const QPointF travel = touch.position - touch.startPosition;
    const double along = std::abs(m_axis.along(travel));
    if (touch.claimed)
        return finish(0);
    if (along < tapTolerance() || along < std::abs(m_axis.across(travel)))
        return;
    // Those further out would see the touch as it was before the claim.
    event.stopPropagation();
    start(touch);
    emit moved(m_axis.along(touch.movement(m_object)));
}

void DragGesture::catchHeldTouch()
{
    if (m_dragging || !m_touchId)
        return;
    if (const Touch* touch = currentStage().touches().ongoing(*m_touchId))
        start(*touch);
}

void DragGesture::start(const Touch& touch)
{
    m_dragging = true;
    currentStage().touches().claim(touch.id, m_object);
    emit started();
}

void DragGesture::finish(double velocity)
{
    m_touchId.reset();
    m_samples.clear();
    if (std::exchange(m_dragging, false))
        emit released(velocity);
}

void DragGesture::record(const Touch& touch)
{
    m_samples.push_back({touch.time, m_axis.along(touch.location(m_object))});
    while (touch.time - m_samples.front().time > kVelocityWindow)
        m_samples.pop_front();
}

double DragGesture::velocity() const
{
    const Sample& first = m_samples.front();
    const Sample& last = m_samples.back();
    return (last.position - first.position) / std::max(last.time - first.time, kShortestSpan);
}

}  // namespace pictureboard
