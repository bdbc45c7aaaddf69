#pragma once

#include "display/gpu/Texture.h"
#include "platform/Rgb.h"

#include <QRectF>

#include <optional>

namespace pictureboard {

class Painter;

/// A colour or a picture that is stretched over a control or a part of one. The default one shows nothing.
class Skin {
public:
    static Skin color(Rgb color, double alpha = 1);
    static Skin picture(const Texture& texture, double textureScale = 1);
    /// Only the grid stretches both ways. A grid as high or as wide as the texture makes three slices.
    static Skin nineSlice(const Texture& texture, const QRectF& grid, double textureScale = 1);

    /// The same skin with another natural size.
    Skin sized(QSizeF size) const;
    /// The least size of a control that measures itself. It starts as that of the scaled texture.
    QSizeF naturalSize() const { return m_naturalSize; }

    explicit operator bool() const { return m_color || m_texture; }
    bool operator==(const Skin&) const = default;

    void paint(Painter& painter, const QRectF& rect) const;

private:
    std::optional<Rgb> m_color;
    double m_alpha = 1;
    Texture m_texture;
    std::optional<QRectF> m_grid;
    double m_textureScale = 1;
    QSizeF m_naturalSize{0, 0};
};

}  // namespace pictureboard
