/*
 * Answers where a touch lies in an object's space and which touches are on an object. Both lookups
 * by object share one filter, so they agree on what counts as a match.
 */
#include "display/Touch.h"

#include "display/DisplayObject.h"

namespace pictureboard {
namespace {

auto matching(const DisplayObject* object, std::optional<TouchPhase> phase)
{
    // Without a phase, every phase matches. The capture is by value because the lambda outlives
    // this call.
    return [=](const Touch& touch) { return (!phase || touch.phase == phase) && touch.isOn(object); };
}

}  // namespace

QPointF Touch::location(const DisplayObject* space) const
{
    return space->globalToLocal(position);
}

QPointF Touch::previousLocation(const DisplayObject* space) const
{
    return space->globalToLocal(previousPosition);
}

bool Touch::isOn(const DisplayObject* object) const
{
    // A touch whose target is gone is on nothing.
    return target && target->isWithin(object);
}

std::vector<Touch> TouchEvent::touchesOn(const DisplayObject* object, std::optional<TouchPhase> phase) const
{
    std::vector<Touch> found;
    std::ranges::copy_if(touches, std::back_inserter(found), matching(object, phase));
    return found;
}

const Touch* TouchEvent::touchOn(const DisplayObject* object, std::optional<TouchPhase> phase) const
{
    const auto found = std::ranges::find_if(touches, matching(object, phase));
    // The pointer leads into the event's own list and is good only as long as that list is
    // unchanged.
    return found == touches.end() ? nullptr : &*found;
}

const Touch* TouchEvent::touchWithId(int id) const
{
    const auto found = std::ranges::find(touches, id, &Touch::id);
    return found == touches.end() ? nullptr : &*found;
}

}  // namespace pictureboard
