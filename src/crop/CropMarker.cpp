/*
 * Reduces the corner type to two flags, left and top, which choose the pivot and the edges of the
 * crop. cornerOf() and withCornerAt() use the same flags, so they agree on the corner.
 */
#include "crop/CropMarker.h"

#include "data/Main.h"

namespace pictureboard {

int CropMarker::side()
{
    return static_cast<int>(Main::SIZE_SYMBOL * 0.4);
}

CropMarker::CropMarker(Qt::Corner type)
    : Quad(QSizeF(side(), side()), COLOR)
    , m_isLeft(type == Qt::TopLeftCorner || type == Qt::BottomLeftCorner)
    , m_isTop(type == Qt::TopLeftCorner || type == Qt::TopRightCorner)
{
    // The pivot is the square's inner corner. For the top left marker with a side of 20 it is (20,
    // 20), which puts the square above and left of the crop.
    setPivot(QPointF(m_isLeft ? side() : 0, m_isTop ? side() : 0));
}

QPointF CropMarker::cornerOf(const QRectF& crop) const
{
    return {m_isLeft ? crop.left() : crop.right(), m_isTop ? crop.top() : crop.bottom()};
}

QRectF CropMarker::withCornerAt(QRectF crop, QPointF point) const
{
    // The opposite edge stays, so a point beyond it gives a negative width or height.
    // cutRectangle() normalizes that.
    m_isLeft ? crop.setLeft(point.x()) : crop.setRight(point.x());
    m_isTop ? crop.setTop(point.y()) : crop.setBottom(point.y());
    return crop;
}

}  // namespace pictureboard
