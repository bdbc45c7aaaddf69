/*
 * Shows one texture centred in the element, either pixels already in hand or an image loaded from
 * a source. The source constructor shows what is there, starts the removal timer and requests the
 * load; receive() then ends the wait and swaps the image in. Both routes lay the image out through
 * show().
 */
#include "elements/Picture.h"

#include "data/Main.h"
#include "display/assets/AssetStore.h"
#include "display/assets/TextureLoading.h"
#include "elements/DrawnPixels.h"

namespace pictureboard {

Picture::Picture(const QString& source)
    : m_texName(source)
    , m_typeSymbol(symbolTypeOf(source))
{
    const QString address = symbolAddress(source);
    m_texture = loadedTexture(address);
    show(m_texture ? m_texture : assets().texture("loading_w"));

    const std::chrono::duration<double> patience = Main::INTERVAL_REMOVE_PICTURE;
    m_removal = wallClock().delayCall(this, patience.count(), [this] { dispose(); });
    loadTexture(address, this, [this](const Result<Texture>& texture) {
        // A failed load changes nothing here, so the timer keeps running and disposes the picture
        // when it fires.
        if (texture)
            receive(*texture);
    });
}

Picture::Picture(const Texture& texture)
    : m_typeSymbol(SymbolType::LocalDraw)
    , m_texture(texture)
{
    show(texture);
}

std::unique_ptr<Picture> Picture::drawingFrom(const QString& source)
{
    auto drawing = std::make_unique<Picture>(source);
    // The constructor took the type from the source. It has to be replaced before the image
    // arrives, because receive() holds the pixels only for a drawing.
    drawing->m_typeSymbol = SymbolType::LocalDraw;
    return drawing;
}

std::unique_ptr<Picture> Picture::clonePicture() const
{
    if (!isDrawing())
        return std::make_unique<Picture>(texName());
    // A reopened drawing whose file is still on its way has no pixels to copy yet.
    return m_texture ? std::make_unique<Picture>(m_texture) : drawingFrom(texName());
}

DisplayObject* Picture::hitTest(QPointF point)
{
    if (!isDrawing())
        return Element::hitTest(point);
    const QImage image = m_texture.image();
    if (image.isNull())
        return Element::hitTest(point);
    // The image is only mirrored within the picture, so the reach is the same in both.
    const double reach = fingerReach();
    if (reach == 0)
        return nullptr;
    // The inverse undoes pivot and mirror. In a mirrored image 100 wide, pixel column 10 is seen
    // at x = 90, and 90 maps back to 10.
    const QPointF inImage = m_image->transform().inverted().map(point);
    return isNearDrawnPixel(image, inImage, reach) ? this : nullptr;
}

void Picture::show(const Texture& texture)
{
    m_image->setTexture(texture);
    m_image->setSize(texture.size());
    m_image->centerPivot();
    // With pivot and position equal, an image of 200 x 100 covers 0 to 200 and 0 to 100 whether
    // mirrored or not.
    m_image->setPosition(m_image->pivot());
    setCenteredSize(texture.size());
}

void Picture::receive(const Texture& texture)
{
    m_removal.stop();
    m_texture = texture;
    // A touch reads a drawing's pixels.
    if (isDrawing())
        m_texture.holdPixels();
    show(texture);
    applyFilter();
    emit imageLoaded();
}

}  // namespace pictureboard
