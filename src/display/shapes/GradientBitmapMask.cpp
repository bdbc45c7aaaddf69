/*
 * Colours a texture's shape by laying a strip of bands over it, with a pair of vertices at each
 * colour stop. The shader takes only the alpha from the texture and the colour from the vertices,
 * between which it is interpolated.
 */
#include "display/shapes/GradientBitmapMask.h"

namespace pictureboard {
namespace {

constexpr Shader kMaskShader{"GradientBitmapMask", "void main() { gl_FragColor = color * texel(uv).a; }"};

}  // namespace

GradientBitmapMask::GradientBitmapMask(const Texture& texture, Qt::Orientation direction)
    : Mesh(kMaskShader)
    , m_direction(direction)
{
    // Has to precede setColor(), which sizes the geometry by this texture.
    setMeshTexture(texture);
    setColor(kBlack);
}

void GradientBitmapMask::setColors(std::span<const Rgb> stops)
{
    Q_ASSERT(!stops.empty());
    // A single stop still needs one band, whose two edges then get the same colour.
    const auto bands = static_cast<quint32>(std::max<size_t>(stops.size() - 1, 1));
    const QSize size = meshTexture().size();

    MeshGeometry geometry;
    for (quint32 stop = 0; stop <= bands; ++stop) {
        const Rgb color = stops[std::min<size_t>(stop, stops.size() - 1)];
        const double along = static_cast<double>(stop) / bands;
        for (const double across : {0.0, 1.0}) {
            const QPointF uv =
                m_direction == Qt::Horizontal ? QPointF(along, across) : QPointF(across, along);
            geometry.vertices.push_back(
                MeshVertex::at({uv.x() * size.width(), uv.y() * size.height()}, uv, color));
        }
        // Three stops make two bands and six vertices: band 0 joins vertices 0 to 3, band 1 joins
        // 2 to 5. The last stop only closes a band and starts none.
        if (const quint32 first = 2 * stop; stop < bands)
            geometry.indices.insert(geometry.indices.end(),
                                    {first, first + 2, first + 1, first + 2, first + 3, first + 1});
    }
    setGeometry(std::move(geometry));
}

}  // namespace pictureboard
