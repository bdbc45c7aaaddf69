#pragma once

#include "drawing/strokes/StrokeStyles.h"
#include "kit/ranges/Slider.h"

// The looks of the two kinds of stroke, as the options keep them.

namespace pictureboard {

// The values that the user can choose from.
SliderRange thicknessRange();
SliderRange stampSizeRange();
SliderRange dispersionRange();
SliderRange densityRange();

/// What was saved last. Whatever the options hold, the result can be drawn with.
LineStyle storedLineStyle();
SprayStyle storedSprayStyle();

/// Also makes that kind of stroke the one that the drawing screen opens with.
void storeStyle(const LineStyle& style);
void storeStyle(const SprayStyle& style);

}  // namespace pictureboard
