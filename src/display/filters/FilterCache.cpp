#include "display/filters/FilterCache.h"

#include "display/Bitmaps.h"
#include "display/DisplayObject.h"
#include "display/gpu/Painter.h"
#include "display/gpu/RenderTexture.h"

namespace pictureboard {
namespace {

/// Letters reach a little beyond their boxes.
QRectF withOverhang(const QRectF& bounds)
{
    const double margin = std::ceil(0.1 * std::min(bounds.width(), bounds.height()));
    return bounds.marginsAdded({margin, margin, margin, margin});
}

/// The inverse of the object's turn and scale. An object that is flipping over or dwindling to nothing counts
/// as a little larger, so that its shadow does not grow without limit.
QTransform containerToOwn(const DisplayObject& object)
{
    const auto inverse = [](double scale) {
        return std::copysign(1 / std::max(std::abs(scale), 0.2), scale);
    };
    return QTransform::fromScale(inverse(object.scaleX()), inverse(object.scaleY()))
        .rotateRadians(-object.rotation());
}

}  // namespace

FilterCache::FilterCache(std::unique_ptr<FragmentFilter> filter)
    : m_filter(std::move(filter))
{
}

void FilterCache::draw(DisplayObject& object, Painter& painter)
{
    const bool changed = !m_area;
    if (changed)
        m_area = withOverhang(object.ownBounds());
    // NOLINTNEXTLINE(readability-simplify-boolean-expr): so written, a size that is not a number is empty.
    if (!(m_area->width() > 0 && m_area->height() > 0 && std::isfinite(m_area->width() * m_area->height())))
        return;

    const double scale = rasterScale(painter.transform(), m_area->size());
    const bool stale = std::exchange(m_scale, scale) != scale || changed;
    if (stale)
        capture(object);
    if (m_content.isNull())
        return;

    if (m_filter->orient(containerToOwn(object) * QTransform::fromScale(scale, scale)) || stale) {
        const QImage output = m_filter->apply(m_content);
        m_output = Texture(output);
        m_outputRect = {(m_contentCorner + output.offset()) / scale, QSizeF(output.size()) / scale};
    }
    painter.drawTexture(m_output, m_outputRect);
}

void FilterCache::capture(DisplayObject& object)
{
    const QPointF corner(std::floor(m_area->x() * m_scale), std::floor(m_area->y() * m_scale));
    const QImage picture =
        drawToImage((m_area->size() * m_scale).toSize() + QSize(2, 2), [&](Painter& painter) {
            const Painter::Scope scope(painter, QTransform(m_scale, 0, 0, m_scale, -corner.x(), -corner.y()));
            object.render(painter);
        });

    const QRect visible = visibleBounds(picture);
    const QRect kept = visible.adjusted(-1, -1, 1, 1);
    m_content = visible.isNull() ? QImage() : picture.copy(kept);
    m_contentCorner = corner + kept.topLeft();
}

}  // namespace pictureboard
