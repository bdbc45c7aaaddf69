/*
 * Builds skins as values and paints them with the first look that applies: a colour, nine slices
 * or a stretched texture.
 */
#include "kit/style/Skin.h"

#include "display/Image.h"
#include "display/gpu/Painter.h"

namespace pictureboard {

Skin Skin::color(Rgb color, double alpha)
{
    Skin skin;
    skin.m_color = color;
    skin.m_alpha = alpha;
    return skin;
}

Skin Skin::picture(const Texture& texture, double textureScale)
{
    Skin skin;
    skin.m_texture = texture;
    skin.m_textureScale = textureScale;
    // Without a texture the natural size stays zero, and the skin tests as false even with a grid.
    return texture ? skin.sized(QSizeF(texture.size()) * textureScale) : skin;
}

Skin Skin::nineSlice(const Texture& texture, const QRectF& grid, double textureScale)
{
    Skin skin = picture(texture, textureScale);
    skin.m_grid = grid;
    return skin;
}

Skin Skin::sized(QSizeF size) const
{
    Skin skin = *this;
    skin.m_naturalSize = size;
    return skin;
}

void Skin::paint(Painter& painter, const QRectF& rect) const
{
    if (!*this || m_alpha == 0 || rect.isEmpty())
        return;
    // The scope moves the origin to the rectangle's corner, which is why the area starts at 0, 0.
    const Painter::Scope scope(painter, QTransform::fromTranslate(rect.x(), rect.y()), m_alpha);
    const QRectF area({0, 0}, rect.size());
    if (m_color)
        painter.fillRect(area, *m_color);
    else if (m_grid)
        drawNineSlice(painter, m_texture, *m_grid, m_textureScale, area.size());
    else
        painter.drawTexture(m_texture, area);
}

}  // namespace pictureboard
