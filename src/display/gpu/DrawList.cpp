/*
 * Collects polygons and meshes in drawing order and sends them to the GPU in submit(). Polygons
 * are cut into triangles at once and lie in one vertex array, of which each drawing holds a range.
 * On submission skipHidden() shrinks or empties clips, mergeCalls() closes the gaps and joins
 * neighbours of equal state, and reachIntoPages() scales texture coordinates, before one upload
 * serves the batches. Meshes keep their place in the order but bring their own buffers.
 */
#include "display/gpu/DrawList.h"

#include "display/gpu/Coverage.h"

#include <QMatrix4x4>
#include <QOpenGLShaderProgram>

#include <ranges>

namespace pictureboard {
namespace {

// A software renderer pays for every operation on every pixel, so each batch gets the least that serves it.
constexpr Shader kColorShader{"color", "void main() { gl_FragColor = color; }"};
constexpr Shader kTextureShader{"texture", "void main() { gl_FragColor = texture2D(page, uv); }"};
constexpr Shader kTintShader{"tint", "void main() { gl_FragColor = texture2D(page, uv) * color; }"};

void applyBlendMode(QOpenGLFunctions& gl, BlendMode mode)
{
    gl.glEnable(GL_BLEND);
    switch (mode) {
    case BlendMode::Normal:
        // GL_ONE takes the source as already multiplied by its alpha: red at half opacity arrives
        // as (0.5, 0, 0, 0.5).
        return gl.glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case BlendMode::None:
        return gl.glDisable(GL_BLEND);
    case BlendMode::Add:
        return gl.glBlendFunc(GL_ONE, GL_ONE);
    case BlendMode::Erase:
        return gl.glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    case BlendMode::MaskInverted:
        return gl.glBlendFunc(GL_ZERO, GL_SRC_ALPHA);
    }
}

void applyClip(QOpenGLFunctions& gl, const QRect& clip, const RenderTarget& target)
{
    if (clip.size() == target.size)
        return gl.glDisable(GL_SCISSOR_TEST);
    gl.glEnable(GL_SCISSOR_TEST);
    // glScissor counts from the framebuffer's first row, which is the bottom one in a window. In a
    // window 600 high, a clip at y = 100 that is 50 high starts at 600 - 100 - 50 = 450. In a
    // texture the first row is the top one, so y stands as it is.
    const int y = target.isWindow ? target.size.height() - clip.y() - clip.height() : clip.y();
    gl.glScissor(clip.x(), y, clip.width(), clip.height());
}

QMatrix4x4 projectionOnto(const RenderTarget& target)
{
    const int height = target.size.height();
    QMatrix4x4 projection;
    // ortho() maps the rectangle's top edge to the upper end of clip space. The negative height
    // swaps the edges for textures, so that y = 0 lands on the first row stored.
    projection.ortho(
        QRectF(0, target.isWindow ? 0 : height, target.size.width(), target.isWindow ? height : -height));
    return projection;
}

}  // namespace

DrawList::DrawList(const RenderTarget& target)
    : m_target(target)
{
}

void DrawList::addPolygon(const DrawState& state, std::span<const BatchVertex> corners, bool tinted,
                          bool hides)
{
    // The outline of a picture with nothing in it has no corners.
    if (corners.size() < 3)
        return;
    // The first vertex is noted before extendDrawing() appends the triangles. As only the last
    // drawing can grow, the vertices of one drawing stay together.
    Drawing& drawing = m_drawings.emplace_back(Drawing{state, static_cast<GLint>(m_vertices.size())});
    if (hides) {
        for (const BatchVertex& corner : corners)
            drawing.cover.append({corner.x, corner.y});
    }
    extendDrawing(corners, tinted);
}

void DrawList::extendDrawing(std::span<const BatchVertex> corners, bool tinted)
{
    if (corners.size() < 3 || m_drawings.empty())
        return;
    Drawing& drawing = m_drawings.back();
    Q_ASSERT(!drawing.mesh);
    // Cutting off every second corner, round by round, gives fat triangles, which fill faster than a fan's
    // slivers.
    const size_t count = corners.size();
    // Six corners give (0,1,2), (2,3,4) and (4,5,0) in the first round and (0,2,4) in the second:
    // four triangles, two fewer than the corners. A third corner past the end wraps to corner 0,
    // which closes the outline.
    for (size_t step = 1; 2 * step < count; step *= 2) {
        for (size_t index = 0; index + step < count; index += 2 * step) {
            const size_t third = index + 2 * step < count ? index + 2 * step : 0;
            m_vertices.insert(m_vertices.end(), {corners[index], corners[index + step], corners[third]});
        }
    }
    // Counts everything from the drawing's first vertex to the end of the array, so it also takes
    // in the polygons added to it earlier.
    drawing.count = static_cast<GLsizei>(m_vertices.size()) - drawing.first;
    drawing.tinted |= tinted;
    const auto [left, right] = std::ranges::minmax(corners | std::views::transform(&BatchVertex::x));
    const auto [top, bottom] = std::ranges::minmax(corners | std::views::transform(&BatchVertex::y));
    drawing.bounds |= QRectF(QPointF(left, top), QPointF(right, bottom));
}

void DrawList::addMesh(const DrawState& state, const MeshDraw& mesh)
{
    // The vertex range, bounds and cover stay empty: skipHidden() and mergeCalls() test for the
    // mesh before they would read them.
    m_drawings.push_back({.state = state, .mesh = mesh});
}

void DrawList::restart(std::optional<QColor> background)
{
    // m_calls is left alone, since mergeCalls() clears it before use. Clearing the vectors keeps
    // their capacity for the next frame.
    m_background = background;
    m_vertices.clear();
    m_drawings.clear();
}

void DrawList::submit()
{
    Gpu& gpu = currentGpu();
    QOpenGLFunctions& gl = gpu.gl();
    gl.glBindFramebuffer(GL_FRAMEBUFFER, m_target.framebuffer);
    gl.glViewport(0, 0, m_target.size.width(), m_target.size.height());
    if (m_background) {
        const float alpha = m_background->alphaF();
        // glClear obeys the scissor test, so a clip left over from an earlier draw would keep part
        // of the target from being cleared.
        gl.glDisable(GL_SCISSOR_TEST);
        // The clear colour is premultiplied like the vertices: white at half opacity becomes 0.5
        // in all four channels.
        gl.glClearColor(m_background->redF() * alpha, m_background->greenF() * alpha,
                        m_background->blueF() * alpha, alpha);
        gl.glClear(GL_COLOR_BUFFER_BIT);
    }

    // The order matters: mergeCalls() drops the drawings whose clips skipHidden() emptied, and
    // reachIntoPages() needs the final vertex ranges and must finish before the upload.
    skipHidden();
    mergeCalls();
    reachIntoPages();
    gpu.streamBuffer().ensure();
    gl.glBindBuffer(GL_ARRAY_BUFFER, gpu.streamBuffer().name());
    gpu.fillBuffer(GL_ARRAY_BUFFER, std::as_bytes(std::span(m_vertices)), GL_STREAM_DRAW);

    const QMatrix4x4 projection = projectionOnto(m_target);
    for (const Drawing& call : m_calls) {
        applyBlendMode(gl, call.state.blendMode);
        applyClip(gl, call.state.clip, m_target);
        gl.glBindTexture(GL_TEXTURE_2D, call.state.texture);
        if (call.mesh)
            issueMesh(*call.mesh, projection);
        else
            issueBatch(call, projection);
        ++gpu.statistics().drawCalls;
    }
    // Leaves the list empty and without a background, so a later submission draws over what the
    // target holds unless restart() gives a colour.
    restart(std::nullopt);
}

void DrawList::skipHidden()
{
    // Cutting a drawing down to a clip of its own parts it from its neighbours' draw call, which pays only
    // when it saves this many pixels.
    constexpr int kLeastSaving = 64 * 64;

    // Without a cover nothing could be marked as hidden, so the tile map need not be built.
    if (std::ranges::none_of(m_drawings, [](const Drawing& drawing) { return !drawing.cover.isEmpty(); }))
        return;
    Coverage coverage(m_target.size);
    // Going backwards, the map holds just what is drawn above the current drawing at the time it
    // is asked.
    for (Drawing& drawing : m_drawings | std::views::reverse) {
        // A mesh's extent is not known here, so it is always drawn, and hides nothing.
        if (drawing.mesh)
            continue;
        const QRect clip = drawing.state.clip;
        const QRect area = drawing.bounds.toAlignedRect() & clip;
        const QRect shown = coverage.showing(area);
        const auto pixels = [](const QRect& rect) { return qint64(rect.width()) * rect.height(); };
        // With a 200 by 100 area, a 200 by 80 rest saves 4000 pixels and the clip stays, while a
        // 200 by 79 rest saves 4200 and the clip is cut. An empty rest always becomes the clip,
        // which tells mergeCalls() to drop the drawing.
        if (shown.isEmpty() || pixels(area) - pixels(shown) >= kLeastSaving)
            drawing.state.clip = shown;
        // What it leaves out of its cover lies in tiles that are hidden already.
        coverage.hide(drawing.cover, clip);
    }
}

void DrawList::mergeCalls()
{
    m_calls.clear();
    // The vertices of what is drawn close up over those of what is not, in place.
    GLint kept = 0;
    for (const Drawing& drawing : m_drawings) {
        if (drawing.mesh) {
            m_calls.push_back(drawing);
            continue;
        }
        if (drawing.state.clip.isEmpty())
            continue;
        // `kept` never exceeds the drawing's first vertex, as it counts just those kept before it.
        // Copying forwards therefore overwrites no vertex that is still to be read.
        if (drawing.first != kept)
            std::copy_n(m_vertices.begin() + drawing.first, drawing.count, m_vertices.begin() + kept);
        // Only the last call can take a drawing in, which preserves the order: states A, B, A make
        // three calls.
        if (m_calls.empty() || m_calls.back().mesh || m_calls.back().state != drawing.state)
            m_calls.push_back({drawing.state, kept});
        m_calls.back().count += drawing.count;
        // One tinted drawing puts the whole call on the tint shader. The others keep their look,
        // because multiplying by opaque white changes nothing.
        m_calls.back().tinted |= drawing.tinted;
        kept += drawing.count;
    }
    m_vertices.resize(kept);
}

void DrawList::reachIntoPages()
{
    const TexturePages& pages = currentGpu().pages();
    for (Drawing& call : m_calls) {
        const QSizeF scale = pages.coordinateScale(call.state.texture);
        if (scale == QSizeF(1, 1))
            continue;
        // Position and size both scale: with a scale of 2 by 1, a region at x = 0.25 that is 0.1
        // wide moves to 0.5 and becomes 0.2 wide. This changes the copy in m_calls, not the
        // drawing.
        if (call.mesh) {
            QRectF& region = call.mesh->region;
            region = {region.x() * scale.width(), region.y() * scale.height(), region.width() * scale.width(),
                      region.height() * scale.height()};
            continue;
        }
        // The ranges of the calls do not overlap after mergeCalls(), so no vertex is scaled twice.
        for (BatchVertex& vertex : std::span(m_vertices).subspan(call.first, call.count)) {
            vertex.u = static_cast<float>(vertex.u * scale.width());
            vertex.v = static_cast<float>(vertex.v * scale.height());
        }
    }
}

void DrawList::issueBatch(const Drawing& call, const QMatrix4x4& projection)
{
    Gpu& gpu = currentGpu();
    const Shader& textured = call.tinted ? kTintShader : kTextureShader;
    // Without a texture the vertex colour is all there is to draw, so `tinted` plays no part.
    const Shader& shader = call.state.texture ? textured : kColorShader;
    QOpenGLShaderProgram& program = gpu.program(shader);
    program.bind();
    program.setUniformValue("projection", projection);
    // A mesh drawn before this batch has bound its own vertex buffer, and describeVertices()
    // refers to whichever buffer is bound.
    gpu.gl().glBindBuffer(GL_ARRAY_BUFFER, gpu.streamBuffer().name());
    gpu.describeVertices(
        {sizeof(BatchVertex), offsetof(BatchVertex, color), GL_UNSIGNED_BYTE, offsetof(BatchVertex, u)});
    gpu.gl().glDrawArrays(GL_TRIANGLES, call.first, call.count);
    gpu.checkErrors(shader);
}

void DrawList::issueMesh(const MeshDraw& mesh, const QMatrix4x4& projection)
{
    Gpu& gpu = currentGpu();
    QOpenGLShaderProgram& program = gpu.program(*mesh.shader);
    program.bind();
    // The mesh's transform applies to a position first and the projection second. Batch vertices
    // are in the target's pixels already and need the projection alone.
    program.setUniformValue("projection", projection * mesh.transform);
    program.setUniformValue("alpha", static_cast<float>(mesh.alpha));
    program.setUniformValue(
        "region", QVector4D(mesh.region.x(), mesh.region.y(), mesh.region.width(), mesh.region.height()));
    mesh.buffers->draw();
    gpu.checkErrors(*mesh.shader);
}

}  // namespace pictureboard
