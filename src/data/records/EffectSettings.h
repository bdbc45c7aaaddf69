#pragma once

#include "platform/Rgb.h"

namespace pictureboard {

/// The numbers are the stored ones.
enum class FilterType { None = 0, DropShadow = 1, Glow = 2, ColorAdjustment = 3 };

/// An element's effect.
struct EffectSettings {
    FilterType filterType = FilterType::None;
    Rgb filterColor = kBlack;  ///< Of the shadow or the glow.
    double filterSize = 0;     ///< Of the shadow or the glow, in pixels.
    // The colour adjustment: each from -1 to 1, and unchanged at 0.
    double filterSaturation = 0;
    double filterContrast = 0;
    double filterBrightness = 0;
    double filterHue = 0;

    bool operator==(const EffectSettings&) const = default;
};

/// The type with this stored number; an unknown one is no effect.
FilterType filterTypeOf(int number);

/// What a new element has: no effect, and a size that suits the stage.
EffectSettings defaultEffect();

}  // namespace pictureboard
