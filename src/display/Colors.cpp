/*
 * Below 0.5 each channel shrinks towards 0, above it the distance to 255 shrinks; the result's
 * alpha bits are 0.
 */
#include "display/Colors.h"

#include <algorithm>

namespace pictureboard {

Rgb lighten(Rgb color, double factor)
{
    const double k = factor > 0 ? std::min(factor, 1.0) : 0;
    // A channel of 100 becomes 50 at 0.25 and 255 − 77 = 178 at 0.75.
    const auto moved = [k](int channel) -> Rgb {
        return k > 0.5 ? 255 - static_cast<int>((255 - channel) * (2 - 2 * k))
                       : static_cast<int>(channel * 2 * k);
    };
    return moved(qRed(color)) << 16 | moved(qGreen(color)) << 8 | moved(qBlue(color));
}

}  // namespace pictureboard
