/*
 * Shows a picture with a crop rectangle that is dragged by four corner markers or by its inner
 * area. Each drag handler works out a new rectangle, ignores the movement if a tested corner would
 * leave the picture, and otherwise goes through setCrop(), which moves markers, picture, drag area
 * and frame lines together. m_crop keeps the corners as they were dragged, so its width or height
 * turns negative once markers cross; what is painted gets a normalized copy.
 */
#include "crop/RectangleView.h"

#include "crop/CropImage.h"
#include "crop/CropMarker.h"

namespace pictureboard {
namespace {

constexpr double kFrameAlpha = 0.5;

void cover(Quad& quad, const QRectF& rect)
{
    quad.setPosition(rect.topLeft());
    quad.setSize(rect.size());
}

}  // namespace

RectangleView::RectangleView(const Texture& picture)
    : m_image(add<CropImage>(picture))
{
    for (Quad*& line : m_frame)
        line = add<Quad>(QSizeF(), kWhite, kFrameAlpha);
    m_dragArea = add<Quad>(QSizeF(), kWhite, 0);
    onDrag(m_dragArea, [this](QPointF movement) { moveWhole(movement); });
    for (const auto corner :
         {Qt::TopLeftCorner, Qt::TopRightCorner, Qt::BottomLeftCorner, Qt::BottomRightCorner}) {
        auto* marker = add<CropMarker>(corner);
        onDrag(marker, [this, marker](QPointF movement) { moveMarker(*marker, movement); });
    }
    // Comes last because setCrop() dereferences the frame lines and the drag area and places the
    // markers added above.
    setCrop(m_image->ownBounds());
}

void RectangleView::onDrag(DisplayObject* handle, const std::function<void(QPointF)>& moved)
{
    connect(handle, &DisplayObject::touched, this, [this, handle, moved](const TouchEvent& event) {
        if (const Touch* touch = event.touchOn(handle, TouchPhase::Moved))
            moved(touch->movement(this));
    });
}

void RectangleView::moveMarker(const CropMarker& marker, QPointF movement)
{
    if (const QPointF corner = marker.position() + movement; liesInside(corner))
        setCrop(marker.withCornerAt(m_crop, corner));
}

void RectangleView::moveWhole(QPointF movement)
{
    // Two opposite corners inside mean that all four are, even when the markers have crossed.
    if (const QRectF moved = m_crop.translated(movement);
        liesInside(moved.topLeft()) && liesInside(moved.bottomRight()))
        setCrop(moved);
}

bool RectangleView::liesInside(QPointF point) const
{
    const QSizeF size = m_image->size();
    // The edges are excluded: in a picture 100 wide, x must lie strictly between 0 and 100.
    return point.x() > 0 && point.y() > 0 && point.x() < size.width() && point.y() < size.height();
}

void RectangleView::setCrop(const QRectF& crop)
{
    m_crop = crop;
    for (CropMarker* marker : childrenOfType<CropMarker>())
        marker->setPosition(marker->cornerOf(crop));

    // The markers above take the rectangle as dragged, while the quads need sizes that are not
    // negative.
    const QRectF shown = crop.normalized();
    m_image->setCrop(shown);
    cover(*m_dragArea, shown);
    cover(*m_frame[0], {shown.topLeft(), QSizeF(shown.width(), 1)});
    cover(*m_frame[1], {shown.bottomLeft(), QSizeF(shown.width(), 1)});
    cover(*m_frame[2], {shown.topLeft(), QSizeF(1, shown.height())});
    cover(*m_frame[3], {shown.topRight(), QSizeF(1, shown.height())});
}

}  // namespace pictureboard
