#include "games/sky/SkyFlight.h"

#include "display/Geometry.h"
#include "display/time/Random.h"

namespace pictureboard {
namespace {

constexpr int kCloudCount = 100;
constexpr int kFocalStart = 400;
constexpr int kFocalSteps = 3;

// Distances ahead of the screen's plane.
constexpr double kFlightSpeed = 4;
constexpr double kNearestStart = 400;
constexpr double kFarthestStart = 1200;

// The clouds lie in a layer below the line of flight: between two shares of the screen's height, lifted.
constexpr double kLayerTop = 0.2;
constexpr double kLayerBottom = 0.7;
constexpr double kLayerLift = 100;

// Below the screen's middle.
constexpr double kCarrierDrop = 50;
constexpr double kElementDrop = 90;

// A cloud neither pops up nor whites out the screen: it gathers at first, and thins as it reaches the eye,
// so that the score over it stays readable.
constexpr double kGatheringSteps = 20;
constexpr double kThinningScale = 3;

}  // namespace

SkyFlight::SkyFlight(QSizeF screen, int carrierCount)
    : m_screen({0, 0}, screen)
    , m_focal(kFocalStart)
{
    for (int index = 0; index < carrierCount + kCloudCount; ++index)
        respawn(m_items.emplace_back(index < carrierCount, randomBetween(0, kPi)));
    m_clouds.reserve(kCloudCount);
}

void SkyFlight::advance()
{
    if (m_focalCount > 0) {
        --m_focalCount;
        --m_focal;
    }
    std::ranges::sort(m_items, std::greater(), &CloudItem::zpos);
    m_clouds.clear();
    for (CloudItem& item : m_items) {
        item.zpos -= kFlightSpeed;
        if (item.zpos > -m_focal && (!item.box || item.box->intersects(m_screen)))
            sight(item);
        else
            respawn(item);
    }
}

void SkyFlight::shortenFocalLength()
{
    m_focalCount = kFocalSteps;
}

void SkyFlight::respawn(CloudItem& item) const
{
    item.offset = {m_screen.width() * randomBetween(-1, 1),
                   m_screen.height() * randomBetween(kLayerTop, kLayerBottom) - kLayerLift};
    item.zpos = randomBetween(kNearestStart, kFarthestStart);
    item.age = 0;
    item.box.reset();
}

void SkyFlight::sight(CloudItem& item)
{
    const double scale = m_focal / (m_focal + item.zpos);
    QPointF position = m_screen.center() + item.offset * scale;
    if (item.isCarrier) {
        position.setY(m_screen.center().y() + kCarrierDrop);
        m_element = {{position.x(), m_screen.center().y() + kElementDrop}, scale};
    } else {
        const double alpha = std::min({1.0, ++item.age / kGatheringSteps, kThinningScale / scale});
        m_clouds.push_back({position, scale, item.rotation, alpha});
    }
    const QSizeF size(kItemSize * scale, kItemSize * scale);
    item.box = QRectF(position - centerOf(size), size);
}

}  // namespace pictureboard
