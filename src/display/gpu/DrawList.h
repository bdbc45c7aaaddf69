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
class DrawList {
public:
    explicit DrawList(const RenderTarget& target);

    /// Adds a convex polygon. `tinted` says whether any of its vertices is not opaque white.
    void addPolygon(const DrawState& state, std::span<const BatchVertex> corners, bool tinted);
    void addMesh(const DrawState& state, const MeshDraw& mesh);

    /// Forgets what has been added: something is about to cover it. The target starts from the colour, if
    /// any.
    void restart(std::optional<QColor> background);
    void submit();

private:
    struct Call {
        DrawState state;
        GLint first = 0;
        GLsizei count = 0;
        bool tinted = false;
        std::optional<MeshDraw> mesh;
    };

    /// A shared page may grow while drawings on it wait, so their texture coordinates are fractions of what
    /// it may grow to until they are sent: then they become fractions of the size it has.
    void reachIntoPages();
    static void issueBatch(const Call& call, const QMatrix4x4& projection);
    static void issueMesh(const MeshDraw& mesh, const QMatrix4x4& projection);

    RenderTarget m_target;
    std::optional<QColor> m_background;
    std::vector<BatchVertex> m_vertices;
    std::vector<Call> m_calls;
};

}  // namespace pictureboard
