/*
 * Keeps plain records of images and draws them again in the order in which they were added, so
 * that a later copy covers an earlier one.
 */
#include "display/QuadBatch.h"

#include "display/gpu/Painter.h"

namespace pictureboard {

void QuadBatch::addImage(const Image& image)
{
    m_copies.push_back({image.texture(), image.ownBounds(), image.transform(), image.color(), image.alpha()});
    contentChanged();
}

void QuadBatch::reset()
{
    m_copies.clear();
    contentChanged();
}

QRectF QuadBatch::boundsUnder(const QTransform& transform) const
{
    QRectF united;
    // A copy's own transform comes first, then the caller's; an empty batch gives a null
    // rectangle.
    for (const Copy& copy : m_copies)
        united |= (copy.transform * transform).mapRect(copy.rect);
    return united;
}

void QuadBatch::render(Painter& painter)
{
    for (const Copy& copy : m_copies) {
        const Painter::Scope scope(painter, copy.transform, copy.alpha);
        painter.drawTexture(copy.texture, copy.rect, copy.tint);
    }
}

}  // namespace pictureboard
