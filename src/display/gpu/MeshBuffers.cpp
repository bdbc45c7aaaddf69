/*
 * Keeps a mesh's geometry in memory and copies it to two buffers when it is drawn. The copy is
 * repeated after setGeometry() or when the buffers had to be made anew.
 */
#include "display/gpu/MeshBuffers.h"

#include "display/gpu/Gpu.h"

namespace pictureboard {

MeshVertex MeshVertex::at(QPointF position, QPointF uv, Rgb color, double alpha)
{
    // Channels from 0 to 255 become 0 to 1: 51 gives 0.2. They are not multiplied by alpha.
    const auto narrow = [](double value) { return static_cast<float>(value); };
    return {narrow(position.x()),
            narrow(position.y()),
            narrow(qRed(color) / 255.0),
            narrow(qGreen(color) / 255.0),
            narrow(qBlue(color) / 255.0),
            narrow(alpha),
            narrow(uv.x()),
            narrow(uv.y())};
}

void MeshBuffers::setGeometry(MeshGeometry geometry)
{
    m_geometry = std::move(geometry);
    // Only marks the copy as stale, so several changes before a draw cost one upload.
    m_uploaded = false;
}

void MeshBuffers::draw()
{
    Gpu& gpu = currentGpu();
    m_indices.ensure();
    // Both buffers are made together in one context and are lost with it, so the answer for one
    // serves for both.
    if (m_vertices.ensure())
        m_uploaded = false;
    gpu.gl().glBindBuffer(GL_ARRAY_BUFFER, m_vertices.name());
    gpu.gl().glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices.name());
    if (!std::exchange(m_uploaded, true)) {
        gpu.fillBuffer(GL_ARRAY_BUFFER, std::as_bytes(std::span(m_geometry.vertices)), GL_STATIC_DRAW);
        gpu.fillBuffer(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(m_geometry.indices)), GL_STATIC_DRAW);
    }

    gpu.describeVertices({sizeof(MeshVertex), offsetof(MeshVertex, r), GL_FLOAT, offsetof(MeshVertex, u)});
    // With an index buffer bound, the last argument is an offset into it, so null means its start.
    gpu.gl().glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_geometry.indices.size()), GL_UNSIGNED_INT,
                            nullptr);
}

}  // namespace pictureboard
