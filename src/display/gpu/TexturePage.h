#pragma once

#include "display/gpu/GlObject.h"
#include "display/gpu/ShelfPacker.h"

#include <QImage>

#include <memory>

namespace pictureboard {

/// One OpenGL texture, in which one picture or many lie.
///
/// A shared page lays its pictures out on the whole of its extent, but its texture starts small and grows,
/// under the same name, as far as they reach. Texture coordinates on the page are fractions of the extent, so
/// that growing changes none of them, not even those of a drawing that waits to be sent; they are multiplied
/// by coordinateScale() as they are sent.
struct TexturePage {
    /// A page whose texture is as large as its extent.
    explicit TexturePage(QSize extent);
    TexturePage(QSize extent, QSize size);

    /// Turns texture coordinates on the page into fractions of the texture as large as it is now.
    QSizeF coordinateScale() const;
    /// Makes the texture reach over the rectangle, keeping what it holds.
    void growOver(const QRect& rect);

    QSize extent;
    QSize size;  ///< Of the texture, which never exceeds the extent.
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

    /// The page's coordinateScale(), for the name of any texture: one for those that do not grow.
    QSizeF coordinateScale(GLuint texture) const;
    /// Of the shared pages' textures, from the first.
    std::vector<QSize> sizes() const;

private:
    std::vector<std::shared_ptr<TexturePage>> m_pages;
};

}  // namespace pictureboard
