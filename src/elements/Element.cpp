/*
 * Gives elements their shared handling of touch reach, effects and bounds.
 */
#include "elements/Element.h"

#include "elements/Filter.h"

namespace pictureboard {
namespace {

/// Half of the least touch area, so that a finger that covers a mark at all reaches it.
constexpr double kFingerReach = 24;

}  // namespace

double Element::fingerReach() const
{
    // The root of the determinant is the mean scale, and its absolute value allows for mirroring.
    // At double size it is 2, so the reach is 24 / 2 = 12 units.
    const double stagePixelsPerUnit = std::sqrt(std::abs(transformTo(nullptr).determinant()));
    return stagePixelsPerUnit == 0 ? 0 : kFingerReach / stagePixelsPerUnit;
}

void Element::applyFilter()
{
    setFilter(Filter::make(kind(), effect));
}

void Element::takeEffect(const EffectSettings& other)
{
    // Values of the other kind of effect stay as they were. The type None takes the colour and the
    // size too.
    effect.filterType = other.filterType;
    if (other.filterType == FilterType::ColorAdjustment) {
        effect.filterSaturation = other.filterSaturation;
        effect.filterContrast = other.filterContrast;
        effect.filterBrightness = other.filterBrightness;
        effect.filterHue = other.filterHue;
    } else {
        effect.filterColor = other.filterColor;
        effect.filterSize = other.filterSize;
    }
    applyFilter();
}

void Element::setOwnBounds(const QRectF& bounds)
{
    m_ownBounds = bounds;
    contentChanged();
    emit resized();
}

void Element::setCenteredSize(QSizeF size)
{
    // Set before the bounds, so that whoever hears resized() finds both in agreement.
    setPivot(centerOf(size));
    setOwnBounds({{0, 0}, size});
}

}  // namespace pictureboard
