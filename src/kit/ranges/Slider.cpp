/*
 * Maps between a value and the position of the thumb: thumbRect() goes one way and moveThumbTo()
 * the other, while SliderRange::nearest() decides which values can be held. follow() tracks one
 * finger from grab() to its release, with m_pressed telling both whether a touch is held and which
 * part is painted as pressed.
 */
#include "kit/ranges/Slider.h"

#include "display/Stage.h"

namespace pictureboard {

double SliderRange::nearest(double value) const
{
    // Tested before the steps, so the maximum can be reached when it lies on none: from 0 to 1 by
    // 0.3, 1 stays 1 while 0.95 becomes 0.9.
    if (value >= maximum)
        return maximum;
    if (step > 0) {
        // Without the second rounding, three steps of 0.1 would not be 0.3.
        constexpr double kPrecision = 1e9;
        value = std::round((minimum + std::round((value - minimum) / step) * step) * kPrecision) / kPrecision;
    }
    // Rounding to a step can overshoot: by 0.6, 0.95 becomes 1.2 and is cut to 1.
    return value > minimum ? std::min(value, maximum) : minimum;
}

Slider::Slider(const SliderRange& range, double value)
    : m_range(range)
    , m_value(range.nearest(value))
{
    setInteractive();
    connect(this, &DisplayObject::touched, this, &Slider::follow);
}

void Slider::setSkins(const Skins& skins)
{
    m_skins = skins;
    invalidate();
}

QRectF Slider::thumbRect() const
{
    const QSizeF thumb = m_skins.thumb.up.naturalSize();
    const double span = m_range.maximum - m_range.minimum;
    const double ratio = span > 0 ? (m_value - m_range.minimum) / span : 0;
    // The thumb travels the width less its own: at half of 200 with a thumb of 20, its left edge
    // is at 90.
    return {QPointF(ratio * (width() - thumb.width()), (height() - thumb.height()) / 2).toPoint(), thumb};
}

QSizeF Slider::measure(const Extent&) const
{
    return m_skins.minimumTrack.up.naturalSize().expandedTo(m_skins.thumb.up.naturalSize());
}

void Slider::render(Painter& painter)
{
    Control::render(painter);
    const auto stateOf = [this](Part part) { return PressState{isEnabled(), m_pressed == part}; };
    const auto paintTrack = [&](const Skin& skin, double from, double to) {
        const double thickness = skin.naturalSize().height();
        skin.paint(painter, {from, std::round((height() - thickness) / 2), to - from, thickness});
    };
    const QRectF thumb = thumbRect();
    // The tracks meet under the middle of the thumb, which is painted last to cover the seam.
    paintTrack(m_skins.minimumTrack.at(stateOf(Part::MinimumTrack)), 0, thumb.center().x());
    paintTrack(m_skins.maximumTrack.at(stateOf(Part::MaximumTrack)), thumb.center().x(), width());
    m_skins.thumb.at(stateOf(Part::Thumb)).paint(painter, thumb);
}

void Slider::follow(const TouchEvent& event)
{
    if (m_pressed == Part::None) {
        if (const Touch* touch = event.touchOn(this, TouchPhase::Began); touch && isEnabled())
            grab(*touch);
        return;
    }
    // Other fingers are ignored until this one is done.
    const Touch* touch = event.touchWithId(m_touchId);
    if (touch && touch->phase == TouchPhase::Moved) {
        // A press on the track turns into a drag of the thumb once the finger moves.
        setContent(m_pressed, Part::Thumb);
        moveThumbTo(touch->location(this).x() - m_grip);
    } else if (!touch || touch->isOver()) {
        // A touch that is no longer reported ends the drag as well.
        setContent(m_pressed, Part::None);
        emit released();
    }
}

void Slider::grab(const Touch& touch)
{
    m_touchId = touch.id;
    // Claimed, it stays the slider's even inside a scroller of the same direction.
    stage()->touches().claim(touch.id, this);
    const double x = touch.location(this).x();
    const QRectF thumb = thumbRect();
    const bool isOnThumb = x >= thumb.left() && x <= thumb.right();
    // Keeps the thumb from jumping: held at 106 with its middle at 100, the grip is 6, and a
    // finger at 126 puts the middle at 120.
    m_grip = isOnThumb ? x - thumb.center().x() : 0;
    if (isOnThumb)
        return setContent(m_pressed, Part::Thumb);
    setContent(m_pressed, x < thumb.left() ? Part::MinimumTrack : Part::MaximumTrack);
    moveThumbTo(x);
}

void Slider::moveThumbTo(double x)
{
    const double thumb = thumbRect().width();
    // The divisor is at least 1, for a thumb as wide as the slider. A finger beyond the ends gives
    // a ratio outside 0 to 1, which nearest() brings back into range.
    const double ratio = (x - thumb / 2) / std::max(1.0, width() - thumb);
    const double before = m_value;
    setValue(std::lerp(m_range.minimum, m_range.maximum, ratio));
    // Movement within one step changes nothing and is not reported.
    if (m_value != before)
        emit changed(m_value);
}

}  // namespace pictureboard
