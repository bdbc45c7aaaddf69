#include "display/gpu/TexturePage.h"

#include "display/gpu/Gpu.h"

namespace pictureboard {
namespace {

constexpr QSize kPageSize(2048, 2048);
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

}  // namespace

TexturePage::TexturePage(QSize size)
    : size(size)
    , packer(size)
{
    QOpenGLFunctions& gl = currentGpu().gl();
    texture.ensure();
    gl.glBindTexture(GL_TEXTURE_2D, texture.name());
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width(), size.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                    nullptr);
    ++currentGpu().statistics().allocations;
}

PageSlot::PageSlot(std::shared_ptr<TexturePage> page, QRect taken, int border)
    : m_page(std::move(page))
    , m_taken(taken)
    , m_border(border)
    , m_region(QTransform::fromScale(1.0 / m_page->size.width(), 1.0 / m_page->size.height())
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
        if (index == m_pages.size())
            m_pages.push_back(std::make_shared<TexturePage>(kPageSize));
        if (const auto taken =
                m_pages[index]->packer.take(size.grownBy({kBorder, kBorder, kBorder, kBorder})))
            return std::make_unique<PageSlot>(m_pages[index], *taken, kBorder);
    }
}

std::unique_ptr<PageSlot> TexturePages::takeWholePage(QSize size)
{
    const auto page = std::make_shared<TexturePage>(size);
    return std::make_unique<PageSlot>(page, *page->packer.take(size), 0);
}

}  // namespace pictureboard
