/*
 * Keeps triangles in buffers and hands them to the painter together with the shader and texture.
 * Subclasses replace the geometry as a whole through setGeometry(), which also reports the change.
 */
#include "display/shapes/Mesh.h"

#include "display/gpu/Painter.h"

namespace pictureboard {

// Colour is multiplied by both alphas, so the output is premultiplied.
const Shader kVertexColorShader{"VertexColor",
                                "void main() { gl_FragColor = vec4(color.rgb, 1.0) * color.a * alpha; }"};

Mesh::Mesh(const Shader& shader)
    : m_shader(shader)
{
}

QRectF Mesh::boundsUnder(const QTransform& transform) const
{
    QPolygonF corners;
    corners.reserve(static_cast<qsizetype>(geometry().vertices.size()));
    // Mapping each vertex, not the untransformed rectangle, keeps the bounds tight under rotation.
    for (const MeshVertex& vertex : geometry().vertices)
        corners << transform.map(vertex.position());
    return corners.isEmpty() ? transform.mapRect(QRectF()) : corners.boundingRect();
}

void Mesh::render(Painter& painter)
{
    if (!geometry().indices.empty())
        painter.drawMesh(m_buffers, m_shader, m_texture);
}

void Mesh::setGeometry(MeshGeometry geometry)
{
    m_buffers.setGeometry(std::move(geometry));
    contentChanged();
}

}  // namespace pictureboard
