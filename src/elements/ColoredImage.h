#pragma once

#include "display/shapes/GradientBitmapMask.h"

namespace pictureboard {

/// A badge's layer that can be recoloured: a texture's shape, filled with one colour or with its tones.
class ColoredImage : public GradientBitmapMask {
    Q_OBJECT

public:
    /// The gradient holds lightness factors from left to right. With fewer than two the fill is flat.
    ColoredImage(const Texture& texture, Rgb color, std::vector<double> gradient);

    Rgb color() const { return m_color; }
    void setColor(Rgb color);

private:
    Rgb m_color = kBlack;
    std::vector<double> m_gradient;
};

}  // namespace pictureboard
