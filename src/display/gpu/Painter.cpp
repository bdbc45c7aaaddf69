/*
 * Turns rectangles and textures into coloured polygons in target pixels and collects them, with
 * meshes, in a DrawList. A polygon starts within the unit square: placementOf() gives the matrix
 * that carries it to the target, and addPolygon() maps its corners and picks plain or faded edges.
 * Transform, alpha, blend mode and clip are taken from m_state at each call, so later changes
 * leave gathered drawings as they are.
 */
#include "display/gpu/Painter.h"

#include "display/Geometry.h"
#include "display/gpu/DrawList.h"
#include "platform/ImageLoading.h"

#include <QVarLengthArray>

namespace pictureboard {
namespace {

constexpr QRectF kUnitSquare(0, 0, 1, 1);
/// Drawing without blending ends a batch, which pays only for a picture of at least this many pixels.
constexpr double kLargeArea = 400 * 400;

const QPolygonF& unitCorners()
{
    static const QPolygonF corners({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    return corners;
}

bool isUpright(const QTransform& transform)
{
    return transform.type() <= QTransform::TxScale;
}

/// The lengths on the target of the sides of the unit square.
QSizeF sidesOf(const QTransform& placement)
{
    return {length({placement.m11(), placement.m12()}), length({placement.m21(), placement.m22()})};
}

QTransform onWholePixels(const QTransform& placement)
{
    // Halves always go the same way, whatever rounding error they carry, so that shared edges stay shared.
    const auto round = [](double value) { return std::floor(value + 0.501); };
    // Both corners are rounded, not the size: a left edge at 10.4 with a width of 5.3 spans 10 to
    // 16, and a neighbour that starts at 15.7 starts at 16 too. The placement must be upright, as
    // its shear terms are dropped.
    const QPointF from(round(placement.dx()), round(placement.dy()));
    const QPointF to(round(placement.dx() + placement.m11()), round(placement.dy() + placement.m22()));
    return {to.x() - from.x(), 0, 0, to.y() - from.y(), from.x(), from.y()};
}

}  // namespace

/// What a polygon of the unit square is filled with.
struct Painter::Fill {
    // Colours are premultiplied: at alpha 0.5 a channel of 255 and the alpha itself become 128.
    // Alpha must lie within 0 to 1 to fit a byte.
    BatchVertex vertex(QPointF position, QPointF unit, double alpha) const
    {
        const auto channel = [alpha](int value) { return static_cast<quint8>(qRound(value * alpha)); };
        return {static_cast<float>(position.x()),
                static_cast<float>(position.y()),
                static_cast<float>(region.x() + unit.x() * region.width()),
                static_cast<float>(region.y() + unit.y() * region.height()),
                {channel(qRed(color)), channel(qGreen(color)), channel(qBlue(color)), channel(255)}};
    }

    Rgb color;
    bool opaque = true;
    GLuint texture = 0;
    QRectF region;
};

Painter::Scope::Scope(Painter& painter, const QTransform& transform, double alpha,
                      std::optional<BlendMode> blendMode)
    : m_painter(painter)
    , m_saved(painter.m_state)
{
    // The nested transform applies first: inside a doubled space, a shift by 10 moves 20 pixels.
    painter.m_state.transform = transform * m_saved.transform;
    painter.m_state.alpha *= alpha;
    painter.m_state.blendMode = blendMode.value_or(m_saved.blendMode);
}

Painter::Painter(const RenderTarget& target)
    : m_list(std::make_unique<DrawList>(target))
    , m_targetRect({0, 0}, target.size)
    , m_state{.clip = m_targetRect}
{
}

Painter::~Painter() = default;

bool Painter::clipTo(const QRectF& rect)
{
    if (!shows(rect))
        return false;
    // Rounding to whole pixels may leave nothing of a sliver that shows() let through, hence the
    // second test. The last intersection keeps the rounded box inside the old clip.
    m_state.clip = (transform().mapRect(rect) & m_state.clip).toRect() & m_state.clip;
    return !m_state.clip.isEmpty();
}

bool Painter::shows(const QRectF& rect) const
{
    const QRectF box = transform().mapRect(rect);
    // An infinite or NaN coordinate makes the sum non-finite, so one test covers all four.
    return std::isfinite(box.left() + box.top() + box.width() + box.height()) && box.intersects(m_state.clip);
}

QRectF Painter::visibleArea() const
{
    bool invertible = false;
    const QTransform back = transform().inverted(&invertible);
    return invertible ? back.mapRect(QRectF(m_state.clip)) : QRectF();
}

void Painter::clear(const QColor& color)
{
    m_list->restart(color);
}

void Painter::fillRect(const QRectF& rect, Rgb color)
{
    if (shows(rect))
        addPolygon(placementOf(rect), unitCorners(), {color});
}

void Painter::drawTexture(const Texture& texture, const QRectF& rect, Rgb tint)
{
    if (!texture || !shows(rect))
        return;

    QTransform placement = placementOf(rect);
    const QSizeF sides = sidesOf(placement);
    if (isUpright(placement) && sides == QSizeF(texture.size()))
        placement = onWholePixels(placement);

    // The larger ratio decides, so that neither direction lacks detail: an 800 by 600 picture
    // shown at 200 by 300 has ratios of 0.25 and 0.5, and is halved once, not twice.
    const Texture& shown =
        texture.reducedFor(std::max(sides.width() / texture.width(), sides.height() / texture.height()));
    const PageSlot& slot = shown.slot();
    addPolygon(placement, shown.outline(), {tint, shown.isOpaque(), slot.textureName(), slot.region()});
}

void Painter::drawTexturePart(const Texture& texture, const QRectF& part, const QRectF& rect, Rgb tint)
{
    if (!texture || !shows(rect))
        return;

    const PageSlot& slot = texture.slot();
    const QRectF& whole = slot.region();
    const QTransform toPage(whole.width() / texture.width(), 0, 0, whole.height() / texture.height(),
                            whole.x(), whole.y());
    const QTransform placement = placementOf(rect);
    // Passed as not opaque even where the picture is, so turned parts keep hard edges instead of
    // fading out where they meet.
    addPolygon(isUpright(placement) ? onWholePixels(placement) : placement, unitCorners(),
               {tint, false, slot.textureName(), toPage.mapRect(part)});
}

void Painter::drawMesh(MeshBuffers& buffers, const Shader& shader, const Texture& texture)
{
    const PageSlot* slot = texture ? &texture.reducedFor(magnification(transform())).slot() : nullptr;
    m_list->addMesh({slot ? slot->textureName() : 0, m_state.blendMode, m_state.clip},
                    {&buffers, &shader, transform(), slot ? slot->region() : kUnitSquare, m_state.alpha});
}

void Painter::flush()
{
    m_list->submit();
}

QTransform Painter::placementOf(const QRectF& rect) const
{
    // For a rectangle at (10, 20) of 30 by 40, the unit corner (1, 1) becomes (40, 60) before the
    // current transform applies.
    return QTransform(rect.width(), 0, 0, rect.height(), rect.x(), rect.y()) * transform();
}

void Painter::addPolygon(const QTransform& placement, const QPolygonF& outline, const Fill& fill)
{
    DrawState state{fill.texture, m_state.blendMode, m_state.clip};
    // The outline can be ignored here, as that of an opaque fill is the whole unit square.
    if (fill.opaque && !isUpright(placement))
        return addSmoothRect(placement, state, fill);

    const bool hides = hidesBelow(fill);
    if (hides) {
        const QRectF box = placement.mapRect(kUnitSquare);
        if (box.width() * box.height() >= kLargeArea)
            state.blendMode = BlendMode::None;
        // A narrower clip would leave earlier drawings visible around it. The restart has to come
        // before this polygon is added, or it would be dropped as well.
        if (state.clip == m_targetRect && box.contains(m_targetRect))
            m_list->restart(std::nullopt);
    }

    QVarLengthArray<BatchVertex, 8> corners;
    for (const QPointF& unit : outline)
        corners.append(fill.vertex(placement.map(unit), unit, m_state.alpha));
    m_list->addPolygon(state, corners, fill.color != kWhite || m_state.alpha < 1, hides);
}

bool Painter::hidesBelow(const Fill& fill) const
{
    return fill.opaque && m_state.alpha == 1 &&
           (m_state.blendMode == BlendMode::Normal || m_state.blendMode == BlendMode::None);
}

/// The edges of a turned photo would show steps: they fade out over one pixel instead.
void Painter::addSmoothRect(const QTransform& placement, const DrawState& state, const Fill& fill)
{
    // Sides under one pixel count as one: the inner corners then meet at the centre at most
    // instead of crossing over, and nothing is divided by 0.
    const QSizeF sides = sidesOf(placement).expandedTo({1, 1});
    std::array<BatchVertex, 4> inner;
    std::array<BatchVertex, 4> outer;
    for (int index = 0; index < 4; ++index) {
        const QPointF unit = unitCorners()[index];
        // For a side of 100 this is 0.005 of it, half a pixel, so the fade runs from 99.5 to
        // 100.5.
        const QPointF halfPixelOut((unit.x() - 0.5) / sides.width(), (unit.y() - 0.5) / sides.height());
        inner[index] = fill.vertex(placement.map(unit - halfPixelOut), unit - halfPixelOut, m_state.alpha);
        // The texture coordinates stay at the picture's edge, so the fade does not read beyond its
        // region.
        outer[index] = fill.vertex(placement.map(unit + halfPixelOut), unit, 0);
    }

    // Only the inside is opaque: the edges let what lies below show through.
    m_list->addPolygon(state, inner, true, hidesBelow(fill));
    for (int index = 0; index < 4; ++index) {
        const int next = (index + 1) % 4;
        m_list->extendDrawing(std::array{inner[index], outer[index], outer[next], inner[next]}, true);
    }
}

double rasterScale(const QTransform& transform, QSizeF area)
{
    constexpr double kStepsPerDoubling = 3;
    constexpr double kLeast = 0.25;
    constexpr double kMostPixels = 2560 * 1600;
    constexpr double kRoundingError = 1e-3;

    const double shown = std::max(kLeast, magnification(transform));
    // A scale of 1.1 has a log2 of 0.1375; times 3 that is 0.41, which rounds up to one step:
    // 2^(1/3), or 1.26. Taking off the small error keeps a scale already on a step from rising to
    // the next.
    const double stepped =
        std::exp2(std::ceil(std::log2(shown) * kStepsPerDoubling - kRoundingError) / kStepsPerDoubling);
    // Half the longest side leaves room for a filter's margins.
    const double bySide = 0.5 * largestImageSide() / std::max(area.width(), area.height());
    // Pixels grow with the square of the scale, hence the root: 4000 by 4000 is held to about
    // 0.506. An empty area gives infinite caps, which leave the stepped scale.
    return std::min({stepped, bySide, std::sqrt(kMostPixels / (area.width() * area.height()))});
}

}  // namespace pictureboard
