/*
 * Moves a scroll position through time. Each frame, advance() picks one motion: a glide if there
 * is one, else the spring if the position lies beyond an end, else coasting. A hold suspends them
 * until fling() or glideTo() lets go.
 */
#include "kit/scrolling/ScrollMotion.h"

#include "display/time/Tween.h"

namespace pictureboard {
namespace {

constexpr double kFriction = 2.5;        ///< A throw loses speed at this rate a second.
constexpr double kStiffness = 14;        ///< Of the critically damped spring beyond the ends, a second.
constexpr double kEdgeResistance = 0.5;  ///< The share of a drag that moves it just beyond an end.
constexpr double kRestingSpeed = 20;
constexpr double kTopSpeed = 12000;
constexpr double kRestingOvershoot = 0.5;

}  // namespace

bool ScrollMotion::isMoving() const
{
    return !m_held && (m_glide || m_velocity != 0 || overshoot() != 0);
}

void ScrollMotion::setRange(double maximum, double reach)
{
    // Read before the range changes. A position at rest is pulled inside when the content shrinks;
    // one that is held or moving stays, to spring back later.
    const bool staysInside = !m_held && !isMoving();
    m_maximum = std::max(0.0, maximum);
    m_reach = reach;
    if (staysInside)
        m_position = clamped(m_position);
    if (m_glide)
        m_glide->to = clamped(m_glide->to);
}

void ScrollMotion::shift(double distance)
{
    m_position += distance;
    // Without this, the next frame would put the position back on the old path.
    if (m_glide) {
        m_glide->from += distance;
        m_glide->to += distance;
    }
}

void ScrollMotion::hold()
{
    m_held = true;
    m_velocity = 0;
    m_glide.reset();
}

void ScrollMotion::dragBy(double distance)
{
    // What stays between the ends counts in full, and the rest is damped. With a maximum of 100
    // and a reach of 40, a drag of 30 from 90 moves 10 + 20 * 0.5 and lands on 110.
    const double inside = clamped(m_position + distance) - clamped(m_position);
    const double give = m_reach > 0 ? kEdgeResistance * (1 - std::abs(overshoot()) / m_reach) : 0;
    const bool pullsOutwards = distance * overshoot() >= 0;
    m_position += pullsOutwards ? inside + (distance - inside) * give : distance;
    keepWithinReach();
}

void ScrollMotion::fling(double velocity)
{
    m_held = false;
    // coast() passes its falling speed through here each frame, and this cutoff is what ends a
    // throw.
    m_velocity = std::abs(velocity) < kRestingSpeed ? 0 : std::clamp(velocity, -kTopSpeed, kTopSpeed);
}

void ScrollMotion::glideTo(double position, double seconds)
{
    m_held = false;
    m_velocity = 0;
    m_glide.reset();
    // Zero seconds jumps at once, which also keeps glide() from dividing by zero.
    if (seconds > 0 && clamped(position) != m_position)
        m_glide = Glide{m_position, clamped(position), seconds};
    else
        m_position = clamped(position);
}

void ScrollMotion::advance(double seconds)
{
    if (!isMoving())
        return;
    if (m_glide)
        glide(seconds);
    else if (overshoot() != 0)
        springBack(seconds);
    else
        coast(seconds);
}

double ScrollMotion::clamped(double position) const
{
    return std::clamp(position, 0.0, m_maximum);
}

void ScrollMotion::keepWithinReach()
{
    if (std::abs(overshoot()) <= m_reach)
        return;
    m_position = std::clamp(m_position, -m_reach, m_maximum + m_reach);
    m_velocity = 0;
}

void ScrollMotion::glide(double seconds)
{
    m_glide->elapsed += seconds;
    const double ratio = std::min(1.0, m_glide->elapsed / m_glide->seconds);
    m_position = std::lerp(m_glide->from, m_glide->to, ease(Easing::EaseOut, ratio));
    if (ratio == 1)
        m_glide.reset();
}

void ScrollMotion::coast(double seconds)
{
    // The exact integral of a decaying speed, so that the frame rate hardly changes the path. A
    // throw at 1000 would cover 1000 / 2.5 = 400 if it were left to run out.
    const double kept = std::exp(-kFriction * seconds);
    m_position += m_velocity * (1 - kept) / kFriction;
    fling(m_velocity * kept);
    keepWithinReach();
}

void ScrollMotion::springBack(double seconds)
{
    const double edge = clamped(m_position);
    const double before = overshoot();
    const double drive = m_velocity + kStiffness * before;
    const double decay = std::exp(-kStiffness * seconds);
    const double after = (before + drive * seconds) * decay;
    m_velocity = (m_velocity - kStiffness * drive * seconds) * decay;
    m_position = edge + after;
    // The decay alone would approach the end without arriving, so a small enough rest is dropped.
    if (std::abs(after) < kRestingOvershoot && std::abs(m_velocity) < kRestingSpeed) {
        m_position = edge;
        m_velocity = 0;
    }
    keepWithinReach();
}

}  // namespace pictureboard
