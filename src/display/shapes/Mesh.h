#pragma once

#include "display/DisplayObject.h"
#include "display/gpu/MeshBuffers.h"
#include "display/gpu/Shader.h"
#include "display/gpu/Texture.h"

namespace pictureboard {

/// Shows the colours of a mesh's vertices, faded by the object's alpha.
extern const Shader kVertexColorShader;

/// A display object made of its own triangles and drawn by its own program, in one draw call. Its bounds
/// and its touch area are the rectangle around its vertices.
class Mesh : public DisplayObject {
    Q_OBJECT

public:
    /// The shader must be a constant.
    explicit Mesh(const Shader& shader);

    const MeshGeometry& geometry() const { return m_buffers.geometry(); }

    QRectF boundsUnder(const QTransform& transform) const override;
    void render(Painter& painter) override;

protected:
    void setGeometry(MeshGeometry geometry);

    /// What the program's texel() reads.
    const Texture& meshTexture() const { return m_texture; }
    void setMeshTexture(const Texture& texture) { setContent(m_texture, texture); }

private:
    const Shader& m_shader;
    MeshBuffers m_buffers;
    Texture m_texture;
};

}  // namespace pictureboard
