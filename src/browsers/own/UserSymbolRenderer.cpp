/*
 * Adds a delete icon to a picture tile and keeps it in step with the picture: a new source hides
 * it, and success or failure of the load brings it back after a delay.
 */
#include "browsers/own/UserSymbolRenderer.h"

#include "data/Main.h"
#include "display/assets/AssetStore.h"

namespace pictureboard {
namespace {

/// From the picture's arrival to the delete icon's, so that the icon does not come before the picture.
constexpr double kIconDelay = 0.1;

}  // namespace

UserSymbolRenderer::UserSymbolRenderer()
    : m_deleteIcon(add<Image>(assets().texture("btn_delete")))
{
    setAnchors(m_deleteIcon, {.top = Main::GAP / 2, .right = Main::GAP / 2});
    m_deleteIcon->setVisible(false);
    connect(icon(), &ImageLoader::sourceChanged, this, [this] {
        // Without the stop, a delay begun for the previous picture could show the icon over one
        // that is still loading.
        m_iconArrival.stop();
        m_deleteIcon->setVisible(false);
    });
    const auto showIcon = [this] {
        m_iconArrival = frameClock().delayCall(this, kIconDelay, [this] { m_deleteIcon->setVisible(true); });
    };
    connect(this, &PictureTile::pictureLoaded, this, showIcon);
    connect(this, &PictureTile::pictureFailed, this, showIcon);
}

void UserSymbolRenderer::tapped(QPointF point)
{
    // While the icon is hidden its corner counts as part of the picture.
    if (m_deleteIcon->isVisible() && m_deleteIcon->bounds().contains(point))
        emit deleteTapped(index());
    else if (!isUnreadable())
        PictureTile::tapped(point);
}

}  // namespace pictureboard
