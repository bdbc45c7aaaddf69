/*
 * Fills a texture's shape with one colour, or with a gradient whose stops are all derived from
 * that colour.
 */
#include "elements/ColoredImage.h"

#include "display/Colors.h"

namespace pictureboard {

ColoredImage::ColoredImage(const Texture& texture, Rgb color, std::vector<double> gradient)
    : GradientBitmapMask(texture)
    , m_gradient(std::move(gradient))
{
    setColor(color);
}

void ColoredImage::setColor(Rgb color)
{
    // Kept apart from the stops, so that color() returns the colour that was set and not one of
    // its tones.
    m_color = color;
    if (m_gradient.size() < 2)
        return GradientBitmapMask::setColor(color);

    std::vector<Rgb> stops;
    std::ranges::transform(m_gradient, std::back_inserter(stops),
                           [color](double factor) { return lighten(color, factor); });
    setColors(stops);
}

}  // namespace pictureboard
