#include "display/PhysicalPixels.h"

#include <cmath>

namespace pictureboard {
namespace {

int toEvenHalves(double pixels)
{
    // The default rounding mode of the floating point unit takes halves to the even neighbour.
    return static_cast<int>(std::nearbyint(pixels));
}

}  // namespace

QSize physicalPixels(QSize logical, double scale)
{
    return {toEvenHalves(logical.width() * scale), toEvenHalves(logical.height() * scale)};
}

}  // namespace pictureboard
