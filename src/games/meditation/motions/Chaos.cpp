/*
 * Gives each element a goal that moves at a constant random velocity, and lets the element trail
 * after it. Every step first drops disposed elements, then moves the goals, eases the elements
 * towards them and turns back those that cross an edge.
 */
#include "games/meditation/motions/Chaos.h"

#include "display/time/Random.h"

namespace pictureboard {
namespace {

constexpr double kSpeedMin = 1;

/// How far a span must move to lie within the bounds. Of a span that is too long, the start counts.
double pushInside(double start, double end, double least, double most)
{
    // With bounds from 0 to 100, a span from -5 to 15 moves by 5, one from 90 to 110 by -10, and
    // one inside by 0.
    return start < least ? least - start : std::min(0.0, most - end);
}

}  // namespace

Chaos::Chaos(const MotionSetup& setup)
    : m_bounds(setup.bounds)
{
    const double speedMax = speedsFor(setup.speedSetting).chaosMax;
    for (const auto& member : setup.members) {
        const QPointF direction = unitVector(randomBetween(0, 2 * kPi));
        m_proxies.push_back(
            {member.target, member.target->position(), direction * randomBetween(kSpeedMin, speedMax)});
    }
}

void Chaos::advanceTime()
{
    dropDisposed(m_proxies);
    for (Proxy& proxy : m_proxies) {
        proxy.goal += proxy.velocity;
        approach(*proxy.target, proxy.goal, 1);
        bounce(proxy);
    }
}

void Chaos::bounce(Proxy& proxy) const
{
    DisplayObject& element = *proxy.target;
    const QRectF box = element.bounds();
    const QPointF push(pushInside(box.left(), box.right(), m_bounds.left(), m_bounds.right()),
                       pushInside(box.top(), box.bottom(), m_bounds.top(), m_bounds.bottom()));
    element.setPosition(element.position() + push);
    if (push.x() != 0) {
        // The goal runs ahead of its element and may lie far beyond the edge. Left there, it would
        // keep pulling the element outwards, and the velocity would flip again at the next step.
        proxy.goal.setX(element.x());
        proxy.velocity.rx() *= -1;
    }
    if (push.y() != 0) {
        proxy.goal.setY(element.y());
        proxy.velocity.ry() *= -1;
    }
}

}  // namespace pictureboard
