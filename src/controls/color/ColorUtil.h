#pragma once

#include "display/text/TextFormat.h"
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

/// The colour in which the letters of a text of this format show: a font with colours of its own is tinted by
/// the format's colour, and shows halfway down its fill in between the colours at its top and bottom.
Rgb shownColor(const TextFormat& format);

}  // namespace ColorUtil

}  // namespace pictureboard
