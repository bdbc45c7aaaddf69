#pragma once

#include "display/gpu/GlObject.h"
#include "display/gpu/ShelfPacker.h"

#include <QImage>

#include <memory>

namespace pictureboard {

/// One OpenGL texture, in which one picture or many lie.
struct TexturePage {
    explicit TexturePage(QSize size);

    QSize size;
    ShelfPacker packer;
    GlObject texture{GlObject::Kind::Texture};
};

/// A picture's place on a page, held for as long as this lives.
class PageSlot {
public:
    PageSlot(std::shared_ptr<TexturePage> page, QRect taken, int border);
    ~PageSlot();
    Q_DISABLE_COPY_MOVE(PageSlot)

    /// False once the context is lost.
    bool isValid() const { return static_cast<bool>(m_page->texture); }
    GLuint textureName() const { return m_page->texture.name(); }
    /// The picture's rectangle in the page's texture coordinates.
    const QRectF& region() const { return m_region; }

    void upload(const QImage& pixels);

private:
    std::shared_ptr<TexturePage> m_page;
    QRect m_taken;
    int m_border;
    QRectF m_region;
};

/// The pages that all small pictures share, so that one draw call can show icons, texts and symbols alike.
class TexturePages {
public:
    /// On a shared page if the picture is small enough.
    std::unique_ptr<PageSlot> take(QSize size);
    static std::unique_ptr<PageSlot> takeWholePage(QSize size);

private:
    std::vector<std::shared_ptr<TexturePage>> m_pages;
};

}  // namespace pictureboard
