/*
 * Draws a switch from two tracks and a thumb, all placed by one ratio between 0 and 1. A tap
 * changes the selection, which slides the ratio to its end; a drag moves the ratio directly and
 * settles the selection on release.
 */
#include "kit/buttons/ToggleSwitch.h"

#include "display/gpu/Painter.h"
#include "display/time/Tween.h"
#include "kit/scrolling/DragGesture.h"

namespace pictureboard {
namespace {

constexpr double kSlideTime = 0.15;

}  // namespace

ToggleSwitch::ToggleSwitch(bool on)
    : m_thumbRatio(on ? 1 : 0)
{
    setToggle(true);
    setSelected(on);
    // Connected after the first setSelected(), as the ratio already starts at the right end and
    // needs no slide.
    connect(this, &Button::selectedChanged, this, &ToggleSwitch::slideThumb);

    auto* drag = new DragGesture(this, Qt::Horizontal, [this](const Touch&) { return isEnabled(); });
    connect(drag, &DragGesture::started, this, [this] {
        // Otherwise the end of the dragging touch could count as a tap too and flip the switch
        // again.
        forgetTouch();
        m_slide.stop();
    });
    connect(drag, &DragGesture::moved, this,
            [this](double distance) { setThumbRatio(m_thumbRatio + distance / travel()); });
    connect(drag, &DragGesture::released, this, [this] {
        // Let go at 0.7 while off, it flips as if tapped and sends `triggered`; at 0.4 it slides
        // back.
        if ((m_thumbRatio > 0.5) != isSelected())
            tapped(rect().center());
        else
            slideThumb();
    });
}

void ToggleSwitch::setParts(const Parts& parts)
{
    m_parts = parts;
    invalidate();
}

QSizeF ToggleSwitch::measure(const Extent&) const
{
    return m_parts.onTrack.naturalSize().expandedTo(m_parts.offTrack.naturalSize());
}

QSizeF ToggleSwitch::thumbSize() const
{
    const QSizeF natural = m_parts.thumb.naturalSize();
    return natural.height() > height() ? natural * (height() / natural.height()) : natural;
}

void ToggleSwitch::slideThumb()
{
    m_slide.stop();
    const double goal = isSelected() ? 1 : 0;
    // Off the stage, the thumb jumps to its goal without a tween.
    if (!stage())
        return setThumbRatio(goal);
    m_slide = tween(this, kSlideTime, Easing::EaseOut).value(m_thumbRatio, goal, [this](double ratio) {
        setThumbRatio(ratio);
    });
}

void ToggleSwitch::render(Painter& painter)
{
    // At 0.25, the on track is painted at a quarter of its strength over the full off track.
    if (m_thumbRatio < 1)
        m_parts.offTrack.paint(painter, rect());
    if (m_thumbRatio > 0) {
        const Painter::Scope fading(painter, {}, m_thumbRatio);
        m_parts.onTrack.paint(painter, rect());
    }
    const QSizeF thumb = thumbSize();
    m_parts.thumb.paint(painter,
                        {QPointF(m_thumbRatio * travel(), (height() - thumb.height()) / 2).toPoint(), thumb});
}

}  // namespace pictureboard
