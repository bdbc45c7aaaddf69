#include "controls/color/ColorUtil.h"

#include <array>
#include <cmath>

namespace pictureboard {
namespace {

constexpr double kDegreesPerSector = 60;

/// Red, green and blue, each from 0 to 1.
using Channels = std::array<double, 3>;

Channels hsb2rgb(Hsb color)
{
    const double saturation = color.saturation / 100;
    const double high = color.brightness / 100;
    double sector = 0;
    const double within = std::modf(std::fmod(color.hue, 360) / kDegreesPerSector, &sector);

    const double low = high * (1 - saturation);
    const double falling = high * (1 - saturation * within);
    const double rising = high * (1 - saturation * (1 - within));
    const std::array<Channels, 6> sectors{{{high, rising, low},
                                           {falling, high, low},
                                           {low, high, rising},
                                           {low, falling, high},
                                           {rising, low, high},
                                           {high, low, falling}}};
    return sectors[static_cast<size_t>(sector)];
}

Rgb rgb2hex(const Channels& channels)
{
    Rgb color = 0;
    for (const double channel : channels)
        color = color << 8 | static_cast<Rgb>(channel * 255);
    return color;
}

}  // namespace

Rgb ColorUtil::hsb2hex(Hsb color)
{
    return rgb2hex(hsb2rgb(color));
}

}  // namespace pictureboard
