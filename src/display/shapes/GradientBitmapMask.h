#pragma once

#include "display/shapes/Mesh.h"

#include <span>

namespace pictureboard {

/// Fills the opaque shape of a texture with evenly spaced colour stops; black at first. It shows at full
/// strength whatever its alpha and that of its containers.
class GradientBitmapMask : public Mesh {
    Q_OBJECT

public:
    explicit GradientBitmapMask(const Texture& texture, Qt::Orientation direction = Qt::Horizontal);

    /// From left to right, or from top to bottom. One stop is a flat fill.
    void setColors(std::span<const Rgb> stops);
    void setColor(Rgb color) { setColors({&color, 1}); }

private:
    Qt::Orientation m_direction;
};

}  // namespace pictureboard
