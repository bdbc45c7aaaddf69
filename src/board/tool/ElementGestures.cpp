/*
 * Turns the touches on an element into a drag, a pinch or a reset, at most one per event. The tool
 * mode decides what the fingers mean, and the time of the last release is kept between events to
 * recognise a double tap.
 */
#include "board/tool/ElementGestures.h"

#include "board/tool/TransformRules.h"
#include "data/Main.h"
#include "elements/TextBox.h"

namespace pictureboard {
namespace {

constexpr qint64 kDoubleTapMs = 300;

void drag(Element& element, const Touch& touch)
{
    // Measured in the parent's coordinates, so the element follows the finger whatever its own
    // scale and rotation.
    element.setPosition(element.position() + touch.movement(element.parentContainer()));
}

void pinch(Element& element, const Touch& first, const Touch& second)
{
    const DisplayObject* board = element.parentContainer();
    const QLineF before(first.previousLocation(board), second.previousLocation(board));
    const QLineF after(first.location(board), second.location(board));
    element.setRotation(element.rotation() + turnBetween(before, after));
    element.setScale(pinched(element.scaleX(), element.ownBounds().size(), before, after, Main::stageSize()));
}

void resetTransform(Element& element)
{
    element.setScale(1);
    element.setRotation(0);
    if (auto* arcText = qobject_cast<TextBox*>(&element))
        arcText->setArc(0);
}

}  // namespace

bool ElementGestures::apply(const TouchEvent& event, Element& element, ToolMode mode)
{
    const bool hasButtons = mode == ToolMode::Buttons;
    const Touch* release = event.touchOn(&element, TouchPhase::Ended);
    const std::vector<Touch> moving = event.touchesOn(&element, TouchPhase::Moved);

    // Only Buttons mode looks at releases, so only there is the tap time updated. In that mode the
    // first moving finger drags, however many there are; otherwise one finger drags, two pinch and
    // three do nothing.
    if (hasButtons && release && endsDoubleTap(*release))
        resetTransform(element);
    else if (hasButtons ? !moving.empty() : moving.size() == 1)
        drag(element, moving[0]);
    else if (moving.size() == 2)
        pinch(element, moving[0], moving[1]);
    else
        return false;
    return true;
}

bool ElementGestures::endsDoubleTap(const Touch& release)
{
    const qint64 now = qRound64(release.time * 1000);
    // Stores this release while fetching the previous one. Releases at 1000, 1250 and 1400 ms make
    // the second and the third both count as double taps; the very first never does.
    const std::optional<qint64> last = std::exchange(m_lastTouchTime, now);
    return last && now - *last < kDoubleTapMs;
}

}  // namespace pictureboard
