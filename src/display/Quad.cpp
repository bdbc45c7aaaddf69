/*
 * Fills a rectangle that starts at the origin with one colour; alpha is kept apart from the
 * colour.
 */
#include "display/Quad.h"

#include "display/gpu/Painter.h"

namespace pictureboard {

Quad::Quad(QSizeF size, Rgb color, double alpha)
    : m_size(size)
    , m_color(color)
{
    setAlpha(alpha);
}

void Quad::render(Painter& painter)
{
    painter.fillRect(rect(), m_color);
}

}  // namespace pictureboard
