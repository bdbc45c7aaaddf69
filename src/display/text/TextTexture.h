#pragma once

#include "display/gpu/Texture.h"

#include <QRectF>

#include <functional>

class QPainter;

namespace pictureboard {

class Painter;

/// The ink of a text kept as a texture, drawn for the scale at which it shows. A text too long to be sharp
/// as a whole is drawn only around the part that shows, and again when it is scrolled beyond that part.
class TextTexture {
public:
    /// Paints the text in the space of its ink.
    using Paint = std::function<void(QPainter&)>;

    /// `ink` is the rectangle of the current space beyond which the painting reaches nowhere.
    void draw(Painter& painter, const QRectF& ink, const Paint& paint);
    /// Call it when the text changed: the next draw paints it again.
    void clear() { m_scale = 0; }

private:
    void rasterize(const QRectF& part, double scale, const Paint& paint);

    Texture m_texture;
    QRectF m_rect;
    double m_scale = 0;
};

}  // namespace pictureboard
