/*
 * Stays transparent until reveal() hands it a position, then shows at once, lingers and fades. The
 * thumb's length and place are worked out anew at each painting from the last position and
 * maximum.
 */
#include "kit/scrolling/ScrollBar.h"

#include "display/time/Tween.h"

namespace pictureboard {
namespace {

constexpr double kLingerTime = 0.5;
constexpr double kFadeTime = 0.25;

}  // namespace

ScrollBar::ScrollBar(Qt::Orientation direction)
    : m_axis{direction}
{
    setStyleName(m_axis.isHorizontal() ? kHorizontalStyle : kVerticalStyle);
    setTouchable(false);
    setAlpha(0);
}

void ScrollBar::reveal(double position, double maximum)
{
    m_position = position;
    m_maximum = maximum;
    setAlpha(1);
    contentChanged();
    m_fade.stop();
    // m_fade holds first the wait and then the tween, so one stop() ends either and each call
    // starts the wait afresh.
    m_fade = frameClock().delayCall(this, kLingerTime, [this] { m_fade = tween(this, kFadeTime).alpha(0); });
}

void ScrollBar::render(Painter& painter)
{
    // With nothing to scroll there is no thumb, and no division by zero below.
    if (m_maximum <= 0)
        return;
    const QRectF track = contentRect();
    const double trackLength = m_axis.along(track.size());
    const double view = m_axis.along(size());
    // With a track and view of 200 and a maximum of 600, the thumb is 50 long. At -10 it shrinks
    // to 40 at the start.
    const double inside = std::clamp(m_position, 0.0, m_maximum);
    // Pulled past an end, the thumb is squashed against it.
    const double length = std::max(trackLength * view / (view + m_maximum) - std::abs(m_position - inside),
                                   m_axis.along(m_thumb.naturalSize()));
    const double start = (trackLength - length) * inside / m_maximum;
    m_thumb.paint(painter, {track.topLeft() + m_axis.point(start, 0),
                            m_axis.size(length, m_axis.across(track.size()))});
}

}  // namespace pictureboard
