/*
 * Draws a texture over a quad stretched, repeated or in nine slices, tinted by the quad's colour.
 * The sliced and tiled forms cut matching source and target rectangles, in texels and in the
 * quad's units, and hand each pair to the painter.
 */
#include "display/Image.h"

#include "display/gpu/Painter.h"

#include <array>

namespace pictureboard {
namespace {

/// The four edges of three slices along one axis, in the texture and on the image.
struct Slices {
    std::array<double, 4> source;
    std::array<double, 4> target;
};

// The outer slices keep their size and the middle takes the rest: a texture of 30 with a grid from
// 10 to 20, drawn 100 long at scale 1, has its target edges at 0, 10, 90 and 100. Where the outer
// slices alone are too long they shrink together: at length 10 the edges are 0, 5, 5 and 10.
Slices slice(double textureLength, double gridStart, double gridEnd, double length, double textureScale)
{
    const double fixed = gridStart + textureLength - gridEnd;
    const double scale = fixed * textureScale > length ? length / fixed : textureScale;
    return {{0, gridStart, gridEnd, textureLength},
            {0, gridStart * scale, length - (textureLength - gridEnd) * scale, length}};
}

QRectF cell(const std::array<double, 4>& xs, const std::array<double, 4>& ys, size_t column, size_t row)
{
    return {QPointF(xs[column], ys[row]), QPointF(xs[column + 1], ys[row + 1])};
}

}  // namespace

Image::Image(Texture texture)
    : Quad(texture.size())
    , m_texture(std::move(texture))
{
}

void Image::render(Painter& painter)
{
    painter.drawTexture(m_texture, rect(), color());
}

TiledImage::TiledImage(Texture texture, double textureScale)
    : Image(std::move(texture))
    , m_textureScale(textureScale)
{
}

void TiledImage::render(Painter& painter)
{
    const QSizeF tile = QSizeF(texture().size()) * m_textureScale;
    // With an empty tile the loops below would never advance.
    if (tile.isEmpty())
        return;
    for (int row = 0; row * tile.height() < size().height(); ++row) {
        for (int column = 0; column * tile.width() < size().width(); ++column) {
            // Tiles at the right and bottom are cut, and their source with them, so they are not
            // squeezed: 40 wide tiles over 100 leave 20 for the third, which at scale 2 shows 10
            // texels.
            const QRectF target = QRectF({column * tile.width(), row * tile.height()}, tile) & rect();
            painter.drawTexturePart(texture(), {{0, 0}, target.size() / m_textureScale}, target, color());
        }
    }
}

NineSliceImage::NineSliceImage(Texture texture, QRectF grid, double textureScale)
    : Image(std::move(texture))
    , m_grid(grid)
    , m_textureScale(textureScale)
{
    // The quad starts at the texture's size in texels, so this applies the scale once.
    setSize(size() * textureScale);
}

void NineSliceImage::render(Painter& painter)
{
    drawNineSlice(painter, texture(), m_grid, m_textureScale, size(), color());
}

void drawNineSlice(Painter& painter, const Texture& texture, const QRectF& grid, double textureScale,
                   QSizeF size, Rgb tint)
{
    const Slices xs = slice(texture.width(), grid.left(), grid.right(), size.width(), textureScale);
    const Slices ys = slice(texture.height(), grid.top(), grid.bottom(), size.height(), textureScale);
    // A grid that reaches an edge of the texture gives the cells there no width or height.
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            painter.drawTexturePart(texture, cell(xs.source, ys.source, column, row),
                                    cell(xs.target, ys.target, column, row), tint);
        }
    }
}

}  // namespace pictureboard
