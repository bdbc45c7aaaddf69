#include "games/wheel/WheelRules.h"

#include "display/Geometry.h"

namespace pictureboard {
namespace {

// The most that a picture measures, in radii: all of them side by side, and one from top to bottom.
constexpr double kIconsWidth = 3;
constexpr double kIconHeight = 0.45;
/// From the rim to a picture's middle, in the picture's heights.
constexpr double kIconInset = 0.75;

constexpr double kFling = 3;
constexpr double kMinVelocity = kPi / 20;
constexpr double kMaxVelocity = kPi / 2;
constexpr double kSettlingRadiansPerSecond = 12 * kStopVelocity;

}  // namespace

IconPose iconPose(int sector, int numSectors, double radius, QSizeF iconSize)
{
    const double scale =
        radius * std::min(kIconsWidth / numSectors / iconSize.width(), kIconHeight / iconSize.height());
    const double distance = radius - kIconInset * scale * iconSize.height();
    const double angle = (2 * sector + 1) * kPi / numSectors;
    return {QPointF(std::sin(angle), std::cos(angle)) * distance, scale, kPi - angle};
}

int topSector(double rotation, int numSectors)
{
    return int((normalizedAngle(rotation) + kPi) / (2 * kPi) * numSectors) % numSectors;
}

double dragAngle(QPointF from, QPointF to)
{
    return normalizedAngle(angleOf(to) - angleOf(from));
}

double releaseVelocity(double velocity)
{
    const double speed = std::clamp(std::abs(velocity) * kFling, kMinVelocity, kMaxVelocity);
    return velocity > 0 ? speed : -speed;
}

Settling settlingFrom(double rotation, double velocity, int numSectors)
{
    const double sectorAngle = 2 * kPi / numSectors;
    const double sectors = rotation / sectorAngle;
    const double target = sectorAngle * (velocity > 0 ? std::ceil(sectors) + 0.5 : std::floor(sectors) - 0.5);
    return {target, std::abs(target - rotation) / kSettlingRadiansPerSecond};
}

}  // namespace pictureboard
