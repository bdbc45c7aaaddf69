/*
 * Draws a blurred, coloured copy of the content's coverage, shifted, with the content on top.
 * orient() turns the shadow's lengths into whole pixels of the picture and must come before
 * apply(), which uses them. The silhouette is kept between calls and made again when the content's
 * cache key or the radius changes.
 */
#include "display/filters/ShadowFilter.h"

#include "display/Bitmaps.h"
#include "display/Geometry.h"

#include <QPainter>

namespace pictureboard {
namespace {

/// Three box blurs come close to a Gaussian one.
constexpr int kPasses = 3;
constexpr double kRadiusPerBlur = 0.55;
constexpr double kLargestRadius = 100;
constexpr double kLargestOffset = 500;

int boundedPixels(double value, double limit)
{
    return std::isfinite(value) ? qRound(std::clamp(value, -limit, limit)) : 0;
}

QImage filled(QSize size, const QColor& color)
{
    QImage image(size, QImage::Format_RGBA8888_Premultiplied);
    image.fill(color);
    return image;
}

}  // namespace

ShadowFilter::ShadowFilter(const Shadow& shadow)
    : m_shadow(shadow)
{
}

bool ShadowFilter::orient(const QTransform& containerToPicture)
{
    const QTransform& map = containerToPicture;
    const QPointF shift = map.map(unitVector(m_shadow.angle) * m_shadow.distance);
    const QPoint offset(boundedPixels(shift.x(), kLargestOffset), boundedPixels(shift.y(), kLargestOffset));

    const double reach = std::abs(m_shadow.blur) * kRadiusPerBlur * m_shadow.resolution;
    // Each hypot is how far a container unit reaches along that picture axis. Blur 4 at resolution
    // 0.5 and scale 2 gives 2.2; less 0.25 that is 1.95, so the radius is 2, whereas 2.3 would
    // give 3.
    const QSize radius(
        boundedPixels(std::ceil(reach * std::hypot(map.m11(), map.m21()) - 0.25), kLargestRadius),
        boundedPixels(std::ceil(reach * std::hypot(map.m12(), map.m22()) - 0.25), kLargestRadius));

    const bool reblur = std::exchange(m_radius, radius) != radius;
    if (reblur)
        m_silhouetteSource = 0;
    // The exchange stands first so that the offset is stored even when the radius has changed too.
    return std::exchange(m_offset, offset) != offset || reblur;
}

QImage ShadowFilter::apply(const QImage& content)
{
    if (std::exchange(m_silhouetteSource, content.cacheKey()) != content.cacheKey())
        m_silhouette = silhouetteOf(content);

    const QRect behind(m_silhouette.offset() + m_offset, m_silhouette.size());
    // Content of 100 by 50 with a margin of 6 and an offset of (10, 0) gives an output of 116 by
    // 62 whose corner is at (0, -6).
    const QRect whole = behind | content.rect();
    QImage output = filled(whole.size(), Qt::transparent);
    output.setOffset(whole.topLeft());

    QPainter painter(&output);
    painter.drawImage(behind.topLeft() - whole.topLeft(), m_silhouette);
    painter.drawImage(-whole.topLeft(), content);
    return output;
}

QImage ShadowFilter::silhouetteOf(const QImage& content) const
{
    // Each pass spreads by the radius in reduced pixels: a radius of 2 at resolution 0.5 needs 2 *
    // 3 / 0.5 = 12 full pixels on each side, or the blur would be cut off.
    const QSize margin = m_radius * (kPasses / m_shadow.resolution);
    const QRect padded =
        content.rect().adjusted(-margin.width(), -margin.height(), margin.width(), margin.height());

    const QSize reduced = (padded.size() * m_shadow.resolution).expandedTo({1, 1});
    QImage coverage = content.copy(padded)
                          .scaled(reduced, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                          .convertToFormat(QImage::Format_Alpha8);
    for (int pass = 0; pass < kPasses; ++pass)
        boxBlur(coverage, m_radius.width(), m_radius.height());

    QColor color = toQColor(m_shadow.color);
    color.setAlphaF(static_cast<float>(m_shadow.alpha));
    QImage silhouette = filled(reduced, color);
    // Multiplies the coverage into the alpha of the fill: 0.5 with a coverage of 0.8 becomes 0.4.
    silhouette.setAlphaChannel(coverage);
    silhouette = silhouette.scaled(padded.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    silhouette.setOffset(padded.topLeft());
    return silhouette;
}

}  // namespace pictureboard
