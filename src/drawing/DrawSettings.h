#pragma once

#include "drawing/strokes/StrokeStyles.h"

// The looks of the two kinds of stroke, as the options keep them.

namespace pictureboard {

/// The values that the user can choose from. A step of 0 allows any.
struct SettingRange {
    double least;
    double most;
    double step = 0;
};

SettingRange thicknessRange();
SettingRange stampSizeRange();
SettingRange dispersionRange();
SettingRange densityRange();

/// What was saved last. Whatever the options hold, the result can be drawn with.
LineStyle storedLineStyle();
SprayStyle storedSprayStyle();

/// Also makes that kind of stroke the one that the drawing screen opens with.
void storeStyle(const LineStyle& style);
void storeStyle(const SprayStyle& style);

}  // namespace pictureboard
