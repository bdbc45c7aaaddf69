/*
 * Turns hue, saturation and brightness into a packed RGB number, and finds a single colour to
 * stand for text whose font has a gradient of its own. Both work on channels from 0 to 1 and meet
 * in rgb2hex(), so rounding happens once, at the end.
 */
#include "controls/color/ColorUtil.h"

#include "display/text/FontLibrary.h"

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
    // The whole part picks one of six sectors and the fraction tells how far into it the hue lies.
    // A hue of 90 at full saturation and brightness gives 1.5: sector 1, halfway, so red falls to
    // 0.5 and the result is 0x7FFF00. fmod() takes 360 back to 0, which keeps the index below 6.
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
    // Red goes in first and is shifted up twice, so it ends in the highest of the three bytes. The
    // cast cuts: 0.999 gives 254, and only a full 1 gives 255.
    for (const double channel : channels)
        color = color << 8 | static_cast<Rgb>(channel * 255);
    return color;
}

/// A colour of a font's own, as a text of a colour tints it: channel by channel.
Channels tinted(const QColor& own, Rgb tint)
{
    return {own.redF() * qRed(tint) / 255, own.greenF() * qGreen(tint) / 255,
            own.blueF() * qBlue(tint) / 255};
}

}  // namespace

Rgb ColorUtil::hsb2hex(Hsb color)
{
    return rgb2hex(hsb2rgb(color));
}

Rgb ColorUtil::shownColor(const TextFormat& format)
{
    const std::optional<Lettering> lettering =
        fonts().typeface(format.font, format.bold, format.italic).lettering;
    // A font without colours of its own shows the format's colour exactly, with no trip through
    // the channels.
    if (!lettering)
        return format.color;
    const Channels top = tinted(lettering->fillTop, format.color);
    const Channels bottom = tinted(lettering->fillBottom, format.color);
    Channels middle{};
    // A red of 1 at the top and 0.5 at the bottom meets at 0.75, which is packed as 191.
    for (size_t channel = 0; channel < middle.size(); ++channel)
        middle[channel] = (top[channel] + bottom[channel]) / 2;
    return rgb2hex(middle);
}

}  // namespace pictureboard
