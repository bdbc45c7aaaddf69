#include "display/gpu/TexturePage.h"

#include "display/gpu/Gpu.h"

namespace pictureboard {
namespace {

constexpr QSize kPageSize(2048, 2048);
/// Where a shared page's texture starts. The first screen's pictures take it to a quarter of the largest
/// page, now and then to a half, in two or three steps, each of which copies what it holds.
constexpr QSize kFirstPageSize(512, 512);
constexpr int kLargestSharedSide = 1400;
constexpr int kLargestSharedArea = 660 * 660;
/// Filtering reads one texel beyond a picture's edge, and must find that edge again, not a neighbour.
constexpr int kBorder = 1;

QImage withRepeatedEdges(const QImage& pixels)
{
    QImage padded(pixels.size().grownBy({kBorder, kBorder, kBorder, kBorder}), pixels.format());
    for (int y = 0; y < padded.height(); ++y) {
        const int row = std::clamp(y - kBorder, 0, pixels.height() - 1);
        const auto* from = reinterpret_cast<const quint32*>(pixels.constScanLine(row));
        auto* to = reinterpret_cast<quint32*>(padded.scanLine(y));
        std::copy_n(from, pixels.width(), to + kBorder);
        to[0] = from[0];
        to[padded.width() - 1] = from[pixels.width() - 1];
    }
    return padded;
}

/// A side of a shared page that is too short for what it must hold is doubled until it is long enough. As
/// the sides stay powers of two, so do the factors that turn texture coordinates into fractions of the
/// texture: they land on exactly the same texels at every size of the page.
int grownSide(int side, int reach, int extent)
{
    while (side < reach)
        side *= 2;
    return std::min(side, extent);
}

void allocate(GLuint name, QSize size)
{
    QOpenGLFunctions& gl = currentGpu().gl();
    gl.glBindTexture(GL_TEXTURE_2D, name);
    gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width(), size.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                    nullptr);
    ++currentGpu().statistics().allocations;
}

/// Gives the texture a larger size, keeping its name and the texels that it has.
void regrow(GLuint texture, QSize from, QSize to)
{
    // OpenGL ES 2 copies texels only from a framebuffer into a bound texture: they go out to a copy of the
    // old size, and back into the texture once it has its new size.
    QOpenGLFunctions& gl = currentGpu().gl();
    GLint drawnOn = 0;
    gl.glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawnOn);
    GlObject framebuffer(GlObject::Kind::Framebuffer);
    GlObject held(GlObject::Kind::Texture);
    framebuffer.ensure();
    held.ensure();
    gl.glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.name());
    gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    gl.glBindTexture(GL_TEXTURE_2D, held.name());
    gl.glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 0, 0, from.width(), from.height(), 0);

    allocate(texture, to);
    gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, held.name(), 0);
    gl.glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, from.width(), from.height());
    gl.glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawnOn));
}

}  // namespace

TexturePage::TexturePage(QSize extent)
    : TexturePage(extent, extent)
{
}

TexturePage::TexturePage(QSize extent, QSize size)
    : extent(extent)
    , size(size)
    , packer(extent)
{
    QOpenGLFunctions& gl = currentGpu().gl();
    texture.ensure();
    gl.glBindTexture(GL_TEXTURE_2D, texture.name());
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    allocate(texture.name(), size);
}

QSizeF TexturePage::coordinateScale() const
{
    return {static_cast<double>(extent.width()) / size.width(),
            static_cast<double>(extent.height()) / size.height()};
}

void TexturePage::growOver(const QRect& rect)
{
    const QSize reach(rect.right() + 1, rect.bottom() + 1);
    if (size.expandedTo(reach) == size)
        return;
    const QSize grown(grownSide(size.width(), reach.width(), extent.width()),
                      grownSide(size.height(), reach.height(), extent.height()));
    regrow(texture.name(), size, grown);
    size = grown;
}

PageSlot::PageSlot(std::shared_ptr<TexturePage> page, QRect taken, int border)
    : m_page(std::move(page))
    , m_taken(taken)
    , m_border(border)
    , m_region(QTransform::fromScale(1.0 / m_page->extent.width(), 1.0 / m_page->extent.height())
                   .mapRect(QRectF(taken.adjusted(border, border, -border, -border))))
{
}

PageSlot::~PageSlot()
{
    m_page->packer.giveBack(m_taken);
}

void PageSlot::upload(const QImage& pixels)
{
    const QImage image = m_border > 0 ? withRepeatedEdges(pixels) : pixels;
    QOpenGLFunctions& gl = currentGpu().gl();
    gl.glBindTexture(GL_TEXTURE_2D, textureName());
    gl.glTexSubImage2D(GL_TEXTURE_2D, 0, m_taken.x(), m_taken.y(), image.width(), image.height(), GL_RGBA,
                       GL_UNSIGNED_BYTE, image.constBits());
}

std::unique_ptr<PageSlot> TexturePages::take(QSize size)
{
    if (std::max(size.width(), size.height()) > kLargestSharedSide ||
        size.width() * size.height() > kLargestSharedArea)
        return takeWholePage(size);

    // One empty page is kept, so that a text that changes every frame does not make a page every frame.
    int emptyPages = 0;
    std::erase_if(m_pages, [&](const auto& page) { return page->packer.isEmpty() && ++emptyPages > 1; });

    for (size_t index = 0;; ++index) {
        // Another page is needed only where many pictures come, as when a big board opens: it is made whole
        // rather than grown again and again.
        if (index == m_pages.size())
            m_pages.push_back(
                std::make_shared<TexturePage>(kPageSize, m_pages.empty() ? kFirstPageSize : kPageSize));
        TexturePage& page = *m_pages[index];
        if (const auto taken = page.packer.take(size.grownBy({kBorder, kBorder, kBorder, kBorder}))) {
            page.growOver(*taken);
            return std::make_unique<PageSlot>(m_pages[index], *taken, kBorder);
        }
    }
}

std::unique_ptr<PageSlot> TexturePages::takeWholePage(QSize size)
{
    const auto page = std::make_shared<TexturePage>(size);
    return std::make_unique<PageSlot>(page, *page->packer.take(size), 0);
}

QSizeF TexturePages::coordinateScale(GLuint texture) const
{
    const auto page =
        std::ranges::find(m_pages, texture, [](const auto& page) { return page->texture.name(); });
    return page == m_pages.end() ? QSizeF(1, 1) : (*page)->coordinateScale();
}

std::vector<QSize> TexturePages::sizes() const
{
    std::vector<QSize> sizes(m_pages.size());
    std::ranges::transform(m_pages, sizes.begin(), [](const auto& page) { return page->size; });
    return sizes;
}

}  // namespace pictureboard
