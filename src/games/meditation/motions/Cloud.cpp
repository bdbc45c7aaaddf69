#include "games/meditation/motions/Cloud.h"

#include "display/Container.h"
#include "display/time/Clock.h"

namespace pictureboard {
namespace {

constexpr double kRadius = 0.32;     ///< Of the area's height.
constexpr double kStretch = 0.85;    ///< Sideways, times the area's proportions.
constexpr double kViewDistance = 3;  ///< In radii.
constexpr double kFarFade = 0.75;    ///< The alpha that is lost at the far pole.

// The two turns swell and fade at different paces, so that the axis wanders. Seconds to a radian of phase.
constexpr double kPitchPace = 5;
constexpr double kYawPace = 3;

/// Turns a point in the plane of two of its coordinates.
void turn(double& across, double& depth, double angle)
{
    const QPointF by = unitVector(angle);
    std::tie(across, depth) = std::pair(across * by.x() + depth * by.y(), depth * by.x() - across * by.y());
}

}  // namespace

Cloud::Cloud(const MotionSetup& setup)
    : m_bounds(setup.bounds)
    , m_speed(speedsFor(setup.speedSetting).cloud)
{
    // A spiral spreads the elements evenly. The first one has the near pole.
    const auto count = double(setup.members.size());
    for (const auto& member : setup.members) {
        const auto index = double(m_proxies.size());
        const double phi = m_proxies.empty() ? 0 : std::acos((2 * index - 1) / count - 1);
        const QPointF around = unitVector(std::sqrt(count * kPi) * phi) * std::sin(phi);
        m_proxies.push_back({member.target, around.x(), around.y(), std::cos(phi)});
    }
}

void Cloud::advanceTime()
{
    dropDisposed(m_proxies);
    const double time = frameClock().elapsedTime();
    const double pitch = m_speed * std::cos(time / kPitchPace);
    const double yaw = m_speed * std::sin(time / kYawPace);
    for (Proxy& proxy : m_proxies) {
        turn(proxy.y, proxy.z, pitch);
        turn(proxy.x, proxy.z, yaw);
        show(proxy);
    }
    stackByDepth();
}

void Cloud::show(const Proxy& proxy) const
{
    const double scale = kViewDistance / (kViewDistance - proxy.z);
    const QPointF offset(proxy.x * kStretch * m_bounds.width(), proxy.y * m_bounds.height());
    approach(*proxy.target, m_bounds.center() + offset * kRadius * scale, scale,
             1 + kFarFade * std::min(proxy.z, 0.0));
}

void Cloud::stackByDepth()
{
    // From the farthest up, each to the top, which holds whatever the board keeps above its elements.
    std::ranges::sort(m_proxies, std::less(), &Proxy::z);
    for (const Proxy& proxy : m_proxies)
        proxy.target->parentContainer()->setChildIndex(proxy.target, Container::kTop);
}

}  // namespace pictureboard
