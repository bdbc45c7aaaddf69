#pragma once

#include "platform/Rgb.h"

namespace pictureboard {

/// Moves a colour towards black or white: a factor of 0 gives black, 0.5 the colour itself and 1 white.
Rgb lighten(Rgb color, double factor);

}  // namespace pictureboard
