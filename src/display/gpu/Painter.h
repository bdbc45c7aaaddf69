#pragma once

#include "display/gpu/BlendMode.h"
#include "display/gpu/Texture.h"
#include "platform/Rgb.h"

#include <QTransform>

#include <memory>
#include <optional>

namespace pictureboard {

class DrawList;
class MeshBuffers;
struct DrawState;
struct RenderTarget;
struct Shader;

/// Draws on one target, under a current transform, alpha, blend mode and clip.
///
/// Nothing reaches the GPU before flush(). So an object may use a painter of its own, on a render texture,
/// in the middle of being drawn; and what an opaque picture covers is never drawn at all.
class Painter {
    struct State {
        QTransform transform;
        double alpha = 1;
        BlendMode blendMode = BlendMode::Normal;
        QRect clip;
    };

public:
    /// Enters a nested space, and puts the painter's state back when it ends.
    class Scope {
    public:
        explicit Scope(Painter& painter, const QTransform& transform = {}, double alpha = 1,
                       std::optional<BlendMode> blendMode = {});
        ~Scope() { m_painter.m_state = m_saved; }
        Q_DISABLE_COPY_MOVE(Scope)

    private:
        Painter& m_painter;
        State m_saved;
    };

    explicit Painter(const RenderTarget& target);
    ~Painter();
    Q_DISABLE_COPY_MOVE(Painter)

    /// From the current space to the target's pixels.
    const QTransform& transform() const { return m_state.transform; }
    /// Narrows the clip to the upright box around a rectangle. False when nothing is left.
    bool clipTo(const QRectF& rect);
    /// Whether any of the rectangle could show.
    bool shows(const QRectF& rect) const;
    /// The upright box, in the current space, around all that could show. Empty when nothing could.
    QRectF visibleArea() const;

    void clear(const QColor& color = Qt::transparent);
    void fillRect(const QRectF& rect, Rgb color);
    /// An upright texture at its own size lands on whole pixels, so that it stays sharp.
    void drawTexture(const Texture& texture, const QRectF& rect, Rgb tint = kWhite);
    /// Upright parts have their edges on whole pixels, so that neighbours meet without a seam.
    void drawTexturePart(const Texture& texture, const QRectF& part, const QRectF& rect, Rgb tint = kWhite);
    void drawMesh(MeshBuffers& buffers, const Shader& shader, const Texture& texture);

    /// Sends what has been drawn to the GPU. Call it before changing a render texture that was just drawn.
    void flush();

private:
    struct Fill;

    QTransform placementOf(const QRectF& rect) const;
    void addPolygon(const QTransform& placement, const QPolygonF& outline, const Fill& fill);
    void addSmoothRect(const QTransform& placement, const DrawState& state, const Fill& fill);
    /// Whether drawing the fill here leaves nothing of what lies below, alpha included.
    bool hidesBelow(const Fill& fill) const;

    std::unique_ptr<DrawList> m_list;
    QRect m_targetRect;
    State m_state;
};

/// The scale at which to rasterise something that is shown under this transform: never below the scale at
/// which it shows, and in steps, so that a growing object is not rasterised on every frame.
/// An area too large for that scale gets a lower one.
double rasterScale(const QTransform& transform, QSizeF area);

}  // namespace pictureboard
