#pragma once

#include "display/gpu/GlObject.h"
#include "platform/Rgb.h"

#include <QPointF>

#include <vector>

namespace pictureboard {

/// A corner of a mesh. The colour is not premultiplied; u and v run from 0 to 1 across the mesh's texture.
struct MeshVertex {
    static MeshVertex at(QPointF position, QPointF uv = {}, Rgb color = kWhite, double alpha = 1);

    QPointF position() const { return {x, y}; }

    float x = 0, y = 0;
    float r = 1, g = 1, b = 1, a = 1;
    float u = 0, v = 0;
};

/// Triangles: every three indices name the vertices of one.
struct MeshGeometry {
    std::vector<MeshVertex> vertices;
    std::vector<quint32> indices;
};

/// A geometry and its copy on the GPU, which is uploaded when it is next drawn after a change or a loss.
class MeshBuffers {
public:
    const MeshGeometry& geometry() const { return m_geometry; }
    void setGeometry(MeshGeometry geometry);

    void draw();

private:
    MeshGeometry m_geometry;
    GlObject m_vertices{GlObject::Kind::Buffer};
    GlObject m_indices{GlObject::Kind::Buffer};
    bool m_uploaded = false;
};

}  // namespace pictureboard
