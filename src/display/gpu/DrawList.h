#pragma once

#include "display/gpu/BlendMode.h"
#include "display/gpu/Gpu.h"
#include "display/gpu/MeshBuffers.h"

#include <QTransform>

#include <array>

namespace pictureboard {

/// A corner of a batched triangle, in the target's pixels and the page's texture coordinates.
struct BatchVertex {
    float x, y;
    float u, v;
    std::array<quint8, 4> color;  ///< Premultiplied RGBA.
};

/// What must be equal for two drawings to share a draw call.
struct DrawState {
    GLuint texture = 0;  ///< None for a plain colour.
    BlendMode blendMode = BlendMode::Normal;
    QRect clip;

    bool operator==(const DrawState&) const = default;
};

/// A mesh with what its program needs.
struct MeshDraw {
    MeshBuffers* buffers;
    const Shader* shader;
    QTransform transform;
    QRectF region;
    double alpha;
};

/// Drawings that wait to be sent to the GPU, merged into as few draw calls as their order allows.
///
/// A software renderer pays for every pixel, and a busy board lays many pictures over each other: what lies
/// wholly under an opaque drawing above it in the same list is not drawn, and one that shows only in part is
/// cut down to the box around what shows, where that saves enough. Both change no pixel.
class DrawList {
public:
    explicit DrawList(const RenderTarget& target);

    /// Starts a drawing with a convex polygon. `tinted` says whether any of its vertices is not opaque white.
    /// One that `hides` leaves nothing of what lies below it, alpha included.
    void addPolygon(const DrawState& state, std::span<const BatchVertex> corners, bool tinted,
                    bool hides = false);
    /// Adds a convex polygon to the drawing that was started last, which it does not help to hide anything.
    void extendDrawing(std::span<const BatchVertex> corners, bool tinted);
    void addMesh(const DrawState& state, const MeshDraw& mesh);

    /// Forgets what has been added: something is about to cover it. The target starts from the colour, if
    /// any.
    void restart(std::optional<QColor> background);
    void submit();

private:
    /// Polygons that are drawn, hidden and cut down together; or the draw call that several of them share.
    struct Drawing {
        DrawState state;
        GLint first = 0;
        GLsizei count = 0;
        bool tinted = false;
        std::optional<MeshDraw> mesh;
        QRectF bounds;    ///< Of a batch's corners, in the target's pixels.
        QPolygonF cover;  ///< Where a batch leaves nothing of what lies below.
    };

    /// Drops or cuts down what later drawings hide.
    void skipHidden();
    /// Merges what is drawn into draw calls, whose vertices follow each other.
    void mergeCalls();
    /// A shared page may grow while drawings on it wait, so their texture coordinates are fractions of what
    /// it may grow to until they are sent: then they become fractions of the size it has.
    void reachIntoPages();
    static void issueBatch(const Drawing& call, const QMatrix4x4& projection);
    static void issueMesh(const MeshDraw& mesh, const QMatrix4x4& projection);

    RenderTarget m_target;
    std::optional<QColor> m_background;
    std::vector<BatchVertex> m_vertices;
    std::vector<Drawing> m_drawings;
    std::vector<Drawing> m_calls;  ///< Kept between frames for their room.
};

}  // namespace pictureboard
