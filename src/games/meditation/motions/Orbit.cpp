/*
 * Sends elements round the centre of an area while radius and size drift between bounds. The
 * constructor spreads the starting values. Each step then computes a goal from them, towards which
 * approach moves the element.
 */
#include "games/meditation/motions/Orbit.h"

#include "display/time/Random.h"

namespace pictureboard {
namespace {

// Of the area's width.
constexpr double kRadiusMin = 0.1;
constexpr double kRadiusMax = 0.45;

constexpr double kScaleMin = 0.5;
constexpr double kScaleMax = 1.5;

constexpr double kRadialSpeedMin = 0.1;
constexpr double kRadialSpeedMax = 0.2;
constexpr double kScaleSpeedMin = 0.001;
constexpr double kScaleSpeedMax = 0.004;
constexpr double kRotationSpeedMin = 0.005;
constexpr double kRotationSpeedMax = 0.01;

}  // namespace

Orbit::Orbit(const MotionSetup& setup)
    : m_center(setup.bounds.center())
{
    const double minRadius = kRadiusMin * setup.bounds.width();
    const double maxRadius = kRadiusMax * setup.bounds.width();
    for (const auto& member : setup.members) {
        // The proxies made so far count as the member's index, so the share stays below 1. Four
        // members in an area 1000 wide start a quarter turn apart, at radii 100, 187.5, 275 and
        // 362.5.
        const double share = double(m_proxies.size()) / double(setup.members.size());
        m_proxies.push_back({
            .target = member.target,
            .angle = 2 * kPi * share,
            .angularSpeed = withRandomSign(randomBetween(kRotationSpeedMin, kRotationSpeedMax)),
            .radius = {std::lerp(minRadius, maxRadius, share),
                       withRandomSign(randomBetween(kRadialSpeedMin, kRadialSpeedMax)), minRadius, maxRadius},
            .scale = {randomBetween(kScaleMin, kScaleMax),
                      withRandomSign(randomBetween(kScaleSpeedMin, kScaleSpeedMax)), kScaleMin, kScaleMax},
        });
    }
}

void Orbit::advanceTime()
{
    // Must come first, since the loop dereferences each target.
    dropDisposed(m_proxies);
    for (Proxy& proxy : m_proxies) {
        proxy.angle = normalizedAngle(proxy.angle + proxy.angularSpeed);
        approach(*proxy.target, m_center + proxy.radius.advance() * unitVector(proxy.angle),
                 proxy.scale.advance());
    }
}

double Orbit::Swing::advance()
{
    // The sign is set rather than flipped, so a value still outside keeps heading back. A scale of
    // 1.499 at speed 0.004 gives 1.503, then 1.499 again.
    value += speed;
    if (value < least)
        speed = std::abs(speed);
    else if (value > most)
        speed = -std::abs(speed);
    return value;
}

}  // namespace pictureboard
