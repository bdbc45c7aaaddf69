/*
 * Turns the region from regionInside() into a mesh with two triangles for each of its rectangles.
 * cutOutline() uses the same function, so the fill follows the same rules as the cut. An empty
 * outline gives an empty mesh.
 */
#include "crop/OutlineFill.h"

#include "crop/Cutting.h"

namespace pictureboard {
namespace {

// fract() repeats the pattern: at a pattern width of 16, x = 40 has u = 2.5 and reads the texel at
// 0.5.
constexpr Shader kPatternShader{"Pattern", "void main() { gl_FragColor = texel(fract(uv)) * alpha; }"};

}  // namespace

OutlineFill::OutlineFill(const Texture& pattern)
    : Mesh(kPatternShader)
{
    setMeshTexture(pattern);
}

void OutlineFill::setOutline(const QPolygonF& outline)
{
    const QTransform toPattern =
        QTransform::fromScale(1.0 / meshTexture().width(), 1.0 / meshTexture().height());
    MeshGeometry mesh;
    for (const QRectF part : regionInside(outline)) {
        // The indices count from this rectangle's first corner. The second one starts at 4, so its
        // triangles are 4, 5, 6 and 4, 6, 7.
        const auto first = static_cast<quint32>(mesh.vertices.size());
        for (const QPointF corner : {part.topLeft(), part.topRight(), part.bottomRight(), part.bottomLeft()})
            mesh.vertices.push_back(MeshVertex::at(corner, toPattern.map(corner)));
        mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    setGeometry(std::move(mesh));
}

}  // namespace pictureboard
