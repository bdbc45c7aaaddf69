/*
 * Draws into a texture through a framebuffer that is made when first needed, and reads the result
 * back. draw() binds it, runs the callback on a painter and flushes; drawToImage() chains this
 * with toImage().
 */
#include "display/gpu/RenderTexture.h"

#include "display/gpu/Gpu.h"
#include "display/gpu/Painter.h"
#include "platform/ImageLoading.h"

namespace pictureboard {

RenderTexture::RenderTexture(QSize size)
    : m_texture(Texture::blank(size.expandedTo({1, 1}).boundedTo({largestImageSide(), largestImageSide()})))
{
}

void RenderTexture::draw(const std::function<void(Painter&)>& drawing)
{
    if (!currentGpu().isOpen())
        return;
    // Asked before bindFramebuffer() makes the framebuffer. The storage of a new texture has
    // undefined contents, hence the clear.
    const bool isNew = !m_framebuffer;
    Painter painter(RenderTarget{bindFramebuffer(), size()});
    if (isNew)
        painter.clear();
    drawing(painter);
    painter.flush();
}

QImage RenderTexture::toImage()
{
    // Four bytes a pixel in the order of GL_RGBA, so rows need no padding and glReadPixels can
    // fill the image directly.
    QImage image(size(), QImage::Format_RGBA8888_Premultiplied);
    if (m_framebuffer) {
        bindFramebuffer();
        currentGpu().gl().glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                                       image.bits());
    } else {
        image.fill(Qt::transparent);
    }
    return image;
}

GLuint RenderTexture::bindFramebuffer()
{
    QOpenGLFunctions& gl = currentGpu().gl();
    // A framebuffer remembers its attachment, so only a new one is given the texture.
    const bool isNew = m_framebuffer.ensure();
    gl.glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.name());
    if (isNew)
        gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                                  m_texture.slot().textureName(), 0);
    return m_framebuffer.name();
}

QImage drawToImage(QSize size, const std::function<void(Painter&)>& drawing)
{
    RenderTexture target(size);
    target.draw(drawing);
    return target.toImage();
}

}  // namespace pictureboard
