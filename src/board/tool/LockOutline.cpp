/*
 * Lays a frame and a quad over an element's own box by taking on the element's placement.
 */
#include "board/tool/LockOutline.h"

namespace pictureboard {

LockOutline::LockOutline()
{
    constexpr double kAlpha = 0.2;
    setAlpha(kAlpha);
    setTouchable(false);
}

void LockOutline::cover(const DisplayObject& element)
{
    const QRectF box = element.ownBounds();
    m_block->setScale(box.width(), box.height());
    m_body->setSize(box.size());

    // The outline's space starts at the box's corner, so the pivot shifts with it.
    setPivot(element.pivot() - box.topLeft());
    setPosition(element.position());
    setScale(element.scaleX(), element.scaleY());
    setRotation(element.rotation());
}

}  // namespace pictureboard
