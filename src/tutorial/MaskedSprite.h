#pragma once

#include "display/Container.h"
#include "display/time/Clock.h"

namespace pictureboard {

class RenderTexture;

/// A container that, while it has a mask, shows its children with the mask's shape cut out of them: where the
/// mask is opaque they vanish, where it is partly transparent they show in part.
///
/// The mask lies elsewhere in the display tree, hidden, and is drawn only as the hole, where it stands on the
/// stage. Each masked frame borrows two stage-size textures of RenderTexturePool.
class MaskedSprite : public Container {
    Q_OBJECT

public:
    MaskedSprite();

    DisplayObject* mask() const { return m_mask; }
    /// Null shows the children whole again.
    void setMask(DisplayObject* mask);

    void render(Painter& painter) override;

private:
    void drawEraser(RenderTexture& eraser, DisplayObject& mask);
    void drawMasked(RenderTexture& target, const RenderTexture& eraser);
    /// A hidden mask asks for no frames, so the sprite looks for its moves itself.
    void followMask();

    Guard<DisplayObject> m_mask;
    QTransform m_maskPlacement;
    QRectF m_maskArea;
    Job m_following;
};

}  // namespace pictureboard
