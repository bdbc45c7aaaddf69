#pragma once

#include "display/gpu/GlObject.h"
#include "display/gpu/Texture.h"

#include <functional>

namespace pictureboard {

class Painter;

/// A texture that is drawn into. What it holds does not outlast the context, so draw it in the frame that
/// shows it, or keep toImage().
class RenderTexture {
public:
    /// Each side is held between 1 and the largest that the GPU can hold.
    explicit RenderTexture(QSize size);

    QSize size() const { return m_texture.size(); }
    const Texture& texture() const { return m_texture; }

    /// Hands out a painter on the texture, which holds what it held before, and flushes it afterwards.
    void draw(const std::function<void(Painter&)>& drawing);
    QImage toImage();

private:
    GLuint bindFramebuffer();

    Texture m_texture;
    GlObject m_framebuffer{GlObject::Kind::Framebuffer};
};

/// Draws into a new transparent picture. Without a GPU context the picture stays transparent.
QImage drawToImage(QSize size, const std::function<void(Painter&)>& drawing);

}  // namespace pictureboard
