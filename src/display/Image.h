#pragma once

#include "display/Quad.h"
#include "display/gpu/Texture.h"

namespace pictureboard {

/// A texture stretched over a quad, whose colour tints it. It starts at the texture's size.
class Image : public Quad {
    Q_OBJECT

public:
    explicit Image(Texture texture = {});

    const Texture& texture() const { return m_texture; }
    /// The image keeps its size.
    void setTexture(const Texture& texture) { setContent(m_texture, texture); }

    void render(Painter& painter) override;

private:
    Texture m_texture;
};

/// A texture repeated over a quad from its top-left corner.
class TiledImage : public Image {
    Q_OBJECT

public:
    explicit TiledImage(Texture texture, double textureScale = 1);

    /// Stage units to a texel.
    double textureScale() const { return m_textureScale; }
    void render(Painter& painter) override;

private:
    double m_textureScale;
};

/// A texture of which only the grid stretches both ways; the parts around it keep their thickness times the
/// texture scale. A grid as high or as wide as the texture makes three slices.
class NineSliceImage : public Image {
    Q_OBJECT

public:
    NineSliceImage(Texture texture, QRectF grid, double textureScale = 1);

    void render(Painter& painter) override;

private:
    QRectF m_grid;
    double m_textureScale;
};

/// What a NineSliceImage of that size draws.
void drawNineSlice(Painter& painter, const Texture& texture, const QRectF& grid, double textureScale,
                   QSizeF size, Rgb tint = kWhite);

}  // namespace pictureboard
