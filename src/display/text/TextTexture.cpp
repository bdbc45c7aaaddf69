#include "display/text/TextTexture.h"

#include "display/gpu/Painter.h"

#include <QPainter>

namespace pictureboard {
namespace {

/// Of the part that shows, added on each side of a cut-out part, so that scrolling a little paints nothing.
constexpr double kCutOutMargin = 0.25;

}  // namespace

void TextTexture::draw(Painter& painter, const QRectF& ink, const Paint& paint)
{
    const QRectF shown = ink & painter.visibleArea();
    if (shown.isEmpty())
        return;

    // The scale at which it shows, were it small, against that for all of its ink.
    const double sharp = rasterScale(painter.transform(), {1, 1});
    QRectF part = ink;
    double scale = rasterScale(painter.transform(), ink.size());
    if (scale < sharp) {
        const double dx = kCutOutMargin * shown.width();
        const double dy = kCutOutMargin * shown.height();
        part = shown.marginsAdded({dx, dy, dx, dy}) & ink;
        scale = rasterScale(painter.transform(), part.size());
    }
    if (scale != m_scale || !m_rect.contains(shown))
        rasterize(part, scale, paint);
    painter.drawTexture(m_texture, m_rect);
}

void TextTexture::rasterize(const QRectF& part, double scale, const Paint& paint)
{
    const QRect pixels = QTransform::fromScale(scale, scale).mapRect(part).toAlignedRect();
    QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.translate(-pixels.topLeft());
        painter.scale(scale, scale);
        paint(painter);
    }
    m_texture = Texture(image);
    m_rect = {QPointF(pixels.topLeft()) / scale, QSizeF(pixels.size()) / scale};
    m_scale = scale;
}

}  // namespace pictureboard
