/*
 * Draws a container's children with a hole in the shape of another display object. render() works
 * in two stage-size textures: drawEraser() prepares the mask's shape, drawMasked() draws the
 * children and applies that shape, and the result goes to the screen as one picture. render() also
 * records where the mask stood, and followMask() compares against that record on each frame to
 * decide whether to draw again.
 */
#include "tutorial/MaskedSprite.h"

#include "display/Stage.h"
#include "display/gpu/Painter.h"
#include "tutorial/RenderTexturePool.h"

namespace pictureboard {
namespace {

/// Only its opacity counts.
constexpr Rgb kEraserColor = 0xFF0000;

}  // namespace

MaskedSprite::MaskedSprite() = default;

void MaskedSprite::setMask(DisplayObject* mask)
{
    if (m_mask == mask)
        return;
    m_mask = mask;
    // Stopped in every case, so that a null mask leaves no job behind and a new mask does not get
    // a second one.
    m_following.stop();
    if (mask)
        m_following = frameClock().everyFrame(this, [this](double) { followMask(); });
    contentChanged();
}

void MaskedSprite::render(Painter& painter)
{
    // Without a mask there is nothing to cut, and without a stage there is no size for the
    // textures, so the children are drawn the plain way.
    DisplayObject* mask = m_mask;
    if (!mask || !stage())
        return Container::render(painter);

    // Recorded before drawing: followMask() measures the mask's next move from here.
    m_maskPlacement = mask->transformTo(nullptr);
    m_maskArea = mask->ownBounds();
    const QSize size = stage()->size();
    RenderTexturePool& pool = RenderTexturePool::instance();
    pool.getTemporal(size, [&](RenderTexture& eraser) {
        pool.getTemporal(size, [&](RenderTexture& masked) {
            drawEraser(eraser, *mask);
            drawMasked(masked, eraser);
            // The texture holds stage coordinates, while the painter stands in the sprite's own.
            // The inverse cancels the sprite's transform, which drawMasked() has already applied
            // to the children.
            const Painter::Scope onStage(painter, transformTo(nullptr).inverted());
            painter.drawTexture(masked.texture(), QRectF({0, 0}, size));
            // The texture goes back to the pool, and the next to borrow it must find this drawn.
            painter.flush();
        });
    });
}

void MaskedSprite::drawEraser(RenderTexture& eraser, DisplayObject& mask)
{
    eraser.draw([&](Painter& painter) {
        painter.clear();
        // A cleared texture would have nothing to erase, so it is made opaque first and the mask
        // then takes opacity away.
        painter.fillRect(QRectF({0, 0}, eraser.size()), kEraserColor);
        // The mask is hidden, so that it never shows by itself: it is drawn here as if it were shown.
        const Painter::Scope erasing(painter, m_maskPlacement, mask.alpha(), BlendMode::Erase);
        mask.render(painter);
    });
}

void MaskedSprite::drawMasked(RenderTexture& target, const RenderTexture& eraser)
{
    target.draw([&](Painter& painter) {
        painter.clear();
        {
            // A scope of its own, so that the sprite's transform has ended before the eraser is
            // laid over the whole texture.
            const Painter::Scope onStage(painter, transformTo(nullptr));
            for (DisplayObject* child : childList())
                child->paint(painter);
        }
        const Painter::Scope masking(painter, {}, 1, BlendMode::MaskInverted);
        painter.drawTexture(eraser.texture(), QRectF({0, 0}, eraser.size()));
    });
}

void MaskedSprite::followMask()
{
    DisplayObject* mask = m_mask;
    if (!mask)
        return m_following.stop();
    // A mask that rests where it was last drawn causes no redraw.
    if (mask->transformTo(nullptr) != m_maskPlacement || mask->ownBounds() != m_maskArea)
        contentChanged();
}

}  // namespace pictureboard
