/*
 * Holds what the motions share: the speed table, a random sign and the easing step that moves an
 * element towards its target.
 */
#include "games/meditation/motions/Model.h"

#include "display/time/Random.h"

#include <array>

namespace pictureboard {
namespace {

/// The share of the remaining way that one step covers.
constexpr double kAtt = 0.025;

}  // namespace

Model::Speeds Model::speedsFor(int speedSetting)
{
    constexpr std::array<Speeds, 5> kSpeeds{{
        {0.003, 2.0, 0.5, 4},
        {0.004, 2.5, 1.0, 5},
        {0.005, 3.0, 1.0, 6},
        {0.006, 3.5, 1.5, 7},
        {0.007, 4.0, 2.0, 8},
    }};
    constexpr int kUsualSetting = 3;
    const bool hasRow = speedSetting >= 1 && speedSetting <= std::ssize(kSpeeds);
    // Setting 1 reads the first row. Settings without a row, such as 0 or 6, read the third.
    return kSpeeds[(hasRow ? speedSetting : kUsualSetting) - 1];
}

double Model::withRandomSign(double value)
{
    return randomUnit() < 0.5 ? -value : value;
}

void Model::approach(DisplayObject& element, QPointF position, double scale, double alpha)
{
    // From 100 away, the first step covers 2.5 and the next 2.4375. The movement slows as it nears
    // the target, and a sudden change of target causes no jump.
    element.setPosition(element.position() + kAtt * (position - element.position()));
    element.setScale(std::lerp(element.scaleX(), scale, kAtt), std::lerp(element.scaleY(), scale, kAtt));
    element.setAlpha(std::lerp(element.alpha(), alpha, kAtt));
}

}  // namespace pictureboard
