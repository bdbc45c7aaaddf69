#include "browsers/catalogue/AffItemRenderer.h"

#include "data/Main.h"
#include "display/assets/AssetStore.h"

namespace pictureboard {

AffItemRenderer::AffItemRenderer()
{
    setIcon(assets().texture("btn_delete"));
    setIconPosition(Qt::RightEdge);
    label()->setStretch();
    connect(this, &DisplayObject::touched, this, &AffItemRenderer::noteWhereTouchBegan);
}

void AffItemRenderer::tapped(QPointF point)
{
    if (m_beganOnIcon)
        emit deleteRequested(index());
    else
        ItemRenderer::tapped(point);
}

void AffItemRenderer::noteWhereTouchBegan(const TouchEvent& event)
{
    // The icon is small for a finger, so the whole end of the row counts as it.
    if (const Touch* touch = event.touchOn(this); touch && touch->phase == TouchPhase::Began)
        m_beganOnIcon = touch->location(this).x() >= icon()->x() - Main::GAP / 2;
}

}  // namespace pictureboard
