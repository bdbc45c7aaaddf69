/*
 * Turns drags, taps and setOpen() into one offset, the width of menu uncovered, which slideTo()
 * applies to both holders. A drag moves the offset directly, and its release goes through
 * setOpen(), which tweens the rest of the way and ends in comeToRest(). m_turned carries a change
 * of state across interrupted slides, so that opened() or closed() waits until the drawer rests.
 */
#include "kit/panels/Drawer.h"

#include "display/time/Tween.h"

namespace pictureboard {
namespace {

constexpr double kSlideTime = 0.25;
/// The band in which a drag opens it, as a share of its width.
constexpr double kEdgeShare = 0.02;
/// A flick of so many menu widths a second decides, however short it is.
constexpr double kFlickSpeed = 1;

}  // namespace

Drawer::Drawer()
    : m_drag(new DragGesture(this, Qt::Horizontal, [this](const Touch& touch) { return takesDrag(touch); }))
{
    m_menuHolder->setVisible(false);
    // A slide left running would go on writing the offset against the finger.
    connect(m_drag, &DragGesture::started, this, [this] { m_slide.stop(); });
    connect(m_drag, &DragGesture::moved, this, [this](double distance) { slideTo(m_offset + distance); });
    connect(m_drag, &DragGesture::released, this, [this](double velocity) {
        const bool isFlick = std::abs(velocity) > kFlickSpeed * m_menu->width();
        // With a menu 300 wide, a release at 400 a second opens it from any offset; at 200 a
        // second, an offset of 160 opens it and 140 closes it.
        setOpen(isFlick ? velocity > 0 : m_offset > m_menu->width() / 2);
    });
    connect(this, &DisplayObject::touched, this, &Drawer::closeOnTap);
}

void Drawer::setOpen(bool open)
{
    // Accumulated with |=, because a slide turned back on its way flips m_open twice and must
    // still be reported.
    m_turned |= std::exchange(m_open, open) != open;
    m_slide.stop();
    const double goal = open ? m_menu->width() : 0;
    // Exact comparison works here, since slideTo() clamps to these very ends. A drag that went all
    // the way has nothing left to slide.
    if (goal == m_offset)
        return comeToRest();
    m_slide = tween(this, kSlideTime, Easing::EaseOut)
                  .value(m_offset, goal, [this](double offset) { slideTo(offset); })
                  .then([this] { comeToRest(); });
}

DisplayObject* Drawer::hitTest(QPointF point)
{
    if (point.x() >= m_offset && (m_open || m_offset > 0))
        return this;
    DisplayObject* hit = point.x() < m_offset ? m_menuHolder->hitTest(point) : Control::hitTest(point);
    // An empty spot within the bounds counts as the drawer itself, so that a drag from the edge
    // reaches it there too.
    return hit || !rect().contains(point) ? hit : this;
}

void Drawer::layOut()
{
    if (m_menu)
        m_menu->assignSize({.height = height()});
}

bool Drawer::takesDrag(const Touch& touch) const
{
    const bool isAtEdge = touch.location(this).x() < kEdgeShare * width();
    return m_menu && isEnabled() && (m_open || isAtEdge);
}

void Drawer::closeOnTap(const TouchEvent& event)
{
    const Touch* touch = event.touchOn(this, TouchPhase::Ended);
    // Gaps in the menu also have the drawer as their target, hence the check of the position. A
    // claimed touch was a drag, not a tap.
    if (touch && m_open && touch->target == this && !touch->claimed && touch->location(this).x() >= m_offset)
        setOpen(false);
}

void Drawer::slideTo(double offset)
{
    // The offset keeps its fraction, so slow drags add up; just what is shown is rounded.
    m_offset = std::clamp(offset, 0.0, m_menu->width());
    const double shown = std::round(m_offset);
    if (shown > 0 && !m_menuHolder->isVisible())
        emit opening();
    m_menuHolder->setVisible(shown > 0);
    m_menuHolder->setClipRect(QRectF(0, 0, shown, height()));
    m_contentHolder->setX(shown);
    // The content may reach beyond its own left edge, and must not cover the menu with that.
    m_contentHolder->setClipRect(shown > 0 ? std::optional(rect()) : std::nullopt);
}

void Drawer::comeToRest()
{
    if (!std::exchange(m_turned, false))
        return;
    if (m_open)
        emit opened();
    else
        emit closed();
}

}  // namespace pictureboard
