/*
 * Translates an element's effect settings into a filter for drawing. For a shadow or a glow, make
 * first has the settings turned into a Shadow, and both then use the same filter class. Colour
 * adjustment has a class of its own.
 */
#include "elements/Filter.h"

#include "data/Main.h"
#include "display/filters/ColorMatrixFilter.h"

namespace pictureboard::Filter {
namespace {

constexpr double kShadowAngle = 0.785;
constexpr double kImageShadowAlpha = 0.75;
constexpr double kShadowResolution = 0.75;
constexpr double kGlowResolution = 0.65;

}  // namespace

Shadow dropShadow(ElementKind kind, const EffectSettings& effect)
{
    const bool isImage = kind == ElementKind::Picture || kind == ElementKind::Badge;
    // The offset grows with the blur: a size of 4 gives a distance of 8 and a blur of 4.
    return {.distance = 2 * effect.filterSize,
            .angle = kShadowAngle,
            .color = effect.filterColor,
            .alpha = isImage ? kImageShadowAlpha : 1,
            .blur = effect.filterSize,
            .resolution = kShadowResolution};
}

Shadow glow(ElementKind kind, const EffectSettings& effect)
{
    // Distance, angle and alpha keep the defaults of Shadow. At a scale of 2, a size of 3 gives a
    // blur of 12.
    return {.color = effect.filterColor,
            .blur = 2 * effect.filterSize * Main::APP_SCALE,
            .resolution = kind == ElementKind::Badge ? 1 : kGlowResolution};
}

std::unique_ptr<FragmentFilter> make(ElementKind kind, const EffectSettings& effect)
{
    switch (effect.filterType) {
    case FilterType::DropShadow:
        return std::make_unique<ShadowFilter>(dropShadow(kind, effect));
    case FilterType::Glow:
        return std::make_unique<ShadowFilter>(glow(kind, effect));
    case FilterType::ColorAdjustment:
        return std::make_unique<ColorMatrixFilter>(ColorAdjustment{
            effect.filterSaturation, effect.filterContrast, effect.filterBrightness, effect.filterHue});
    case FilterType::None:
        break;
    }
    // Reached for None, and also for a number that matches no enumerator.
    return nullptr;
}

}  // namespace pictureboard::Filter
