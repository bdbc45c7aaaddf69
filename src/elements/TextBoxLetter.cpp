/*
 * Draws one cluster of a shaped line with the cluster's middle at the origin, so that its owner
 * can place and turn it by position and rotation alone. The letter shares ownership of the whole
 * line, which it needs for font size, ink bounds and painting.
 */
#include "elements/TextBoxLetter.h"

#include <QPainter>

#include <algorithm>

namespace pictureboard {

TextBoxLetter::TextBoxLetter(std::shared_ptr<const TextBlock> line, GlyphCluster cluster)
    : m_line(std::move(line))
    , m_cluster(std::move(cluster))
{
}

QRectF TextBoxLetter::boundsUnder(const QTransform& transform) const
{
    const double size = m_line->fontSize();
    return transform.mapRect(QRectF(-size, -size, 2 * size, 2 * size));
}

bool TextBoxLetter::isWithin(QPointF point, double reach) const
{
    const QRectF cell = m_cluster.area.translated(-m_cluster.area.center());
    const double dx = std::max({cell.left() - point.x(), 0.0, point.x() - cell.right()});
    const double dy = std::max({cell.top() - point.y(), 0.0, point.y() - cell.bottom()});
    // For a cell reaching 10 to each side, a point 3 beyond the right edge and 4 below the bottom
    // is 5 away, so a reach of 5 just takes it.
    return dx * dx + dy * dy <= reach * reach;
}

void TextBoxLetter::render(Painter& painter)
{
    // The margins of the whole line's ink leave room for flourishes and outlines.
    const QRectF line = m_line->inkBounds();
    const QMarginsF margins(-line.left(), -line.top(), -line.left(), -line.top());
    const QPointF toCenter = -m_cluster.area.center();
    m_texture.draw(painter, m_cluster.area.marginsAdded(margins).translated(toCenter), [&](QPainter& image) {
        // The runs are painted in the line's coordinates, so the image is shifted by the same
        // amount as the cell.
        image.translate(toCenter);
        m_line->paint(image, m_cluster.runs);
    });
}

}  // namespace pictureboard
