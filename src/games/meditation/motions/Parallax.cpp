#include "games/meditation/motions/Parallax.h"

#include "display/Container.h"

namespace pictureboard {
namespace {

constexpr double kScaleMin = 0.6;
constexpr double kScaleMax = 1.6;
/// How far beyond the edge an element's centre starts again, in its own widths.
constexpr double kRunUp = 0.55;

}  // namespace

Parallax::Parallax(const MotionSetup& setup)
    : m_bounds(setup.bounds)
{
    const Speeds speeds = speedsFor(setup.speedSetting);
    // What stands still counts towards the depth too, but takes nothing beyond the largest and fastest.
    const auto share = [&](int depth) { return std::min(depth / double(setup.members.size()), 1.0); };
    for (const auto& [target, home] : setup.members) {
        const int depth = target->parentContainer()->childIndex(target);
        m_proxies.push_back({
            .target = target,
            .goal = {target->x(), home.y()},
            .speed = withRandomSign(std::lerp(speeds.parallaxMin, speeds.parallaxMax, share(depth))),
            .scale = std::lerp(kScaleMin, kScaleMax, share(depth - 1)),
        });
    }
}

void Parallax::advanceTime()
{
    dropDisposed(m_proxies);
    for (Proxy& proxy : m_proxies) {
        proxy.goal.rx() += proxy.speed;
        approach(*proxy.target, proxy.goal, proxy.scale);
        wrapAround(proxy);
    }
}

void Parallax::wrapAround(Proxy& proxy) const
{
    const QRectF box = proxy.target->bounds();
    const bool goesLeft = proxy.speed < 0;
    if (goesLeft ? box.right() >= m_bounds.left() : box.left() <= m_bounds.right())
        return;
    const double runUp = kRunUp * box.width();
    proxy.goal.setX(goesLeft ? m_bounds.right() + runUp : m_bounds.left() - runUp);
    proxy.target->setX(proxy.goal.x());
}

}  // namespace pictureboard
