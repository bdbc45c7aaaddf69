#include "browsers/own/UserSymbolRenderer.h"

#include "data/Main.h"
#include "display/assets/AssetStore.h"

namespace pictureboard {

UserSymbolRenderer::UserSymbolRenderer()
    : m_deleteIcon(add<Image>(assets().texture("btn_delete")))
{
    setAnchors(m_deleteIcon, {.top = Main::GAP / 2, .right = Main::GAP / 2});
}

void UserSymbolRenderer::layOut()
{
    m_deleteIcon->setVisible(static_cast<bool>(icon()->texture()));
    PictureTile::layOut();
}

void UserSymbolRenderer::tapped(QPointF point)
{
    if (m_deleteIcon->isVisible() && m_deleteIcon->bounds().contains(point))
        emit deleteTapped(index());
    else
        PictureTile::tapped(point);
}

}  // namespace pictureboard
