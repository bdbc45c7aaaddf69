#pragma once

#include "platform/Rgb.h"

namespace pictureboard {

/// A hue from 0 to 360, with a saturation and a brightness from 0 to 100.
struct Hsb {
    double hue = 0;
    double saturation = 0;
    double brightness = 0;
};

namespace ColorUtil {

/// Each channel is rounded down, which QColor would not do.
Rgb hsb2hex(Hsb color);

}  // namespace ColorUtil

}  // namespace pictureboard
