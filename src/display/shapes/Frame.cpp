/*
 * Builds a border from two nested rectangles, and builds it again whenever the scale changes.
 */
#include "display/shapes/Frame.h"

namespace pictureboard {

Frame::Frame(QSizeF size, Rgb color, double thickness)
    : Mesh(kVertexColorShader)
    , m_size(size)
    , m_color(color)
    , m_thickness(thickness)
{
    rebuild();
}

void Frame::rebuild()
{
    const auto inset = [&](double side, double scale) {
        // Thickness 2 at scale 4 is 0.5 in the frame's own coordinates. Half the side is the
        // limit, so that the inner rectangle shrinks to nothing but never turns inside out.
        return std::min(side / 2, m_thickness / std::abs(scale));
    };
    const double tx = inset(m_size.width(), scaleX());
    const double ty = inset(m_size.height(), scaleY());
    const QRectF outer({0, 0}, m_size);

    // Vertices 0 to 3 are the outer corners, clockwise from the top left, and 4 to 7 the inner
    // ones; each side of the border takes two triangles.
    MeshGeometry geometry{
        .indices = {0, 1, 4, 1, 5, 4, 1, 6, 5, 2, 6, 1, 2, 7, 6, 3, 7, 2, 3, 0, 4, 4, 7, 3}};
    for (const QRectF& rect : {outer, outer.adjusted(tx, ty, -tx, -ty)}) {
        for (const QPointF corner : {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()})
            geometry.vertices.push_back(MeshVertex::at(corner, {}, m_color));
    }
    setGeometry(std::move(geometry));
}

}  // namespace pictureboard
