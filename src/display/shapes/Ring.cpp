/*
 * Builds a disc as fans of triangles, one fan for each sector, around two centre vertices that lie
 * at the same point but differ in colour. The whole geometry is made anew when the number of
 * sectors changes.
 */
#include "display/shapes/Ring.h"

#include "display/Colors.h"

namespace pictureboard {
namespace {

constexpr double kRimLightness = 0.2;

}  // namespace

Ring::Ring(int numSectors, double radius, Rgb color1, Rgb color2, double tolerance)
    : Mesh(kVertexColorShader)
    , m_radius(radius)
    , m_colors{color1, color2}
    , m_tolerance(tolerance)
{
    setNumSectors(numSectors);
}

void Ring::setNumSectors(int count)
{
    const auto sectors = static_cast<quint32>(std::max(count, 1));
    const double sectorAngle = 2 * kPi / sectors;
    // Six sectors at tolerance 0.1 give 1.047 / 0.1, cut to 10 triangles each.
    const auto triangles = static_cast<quint32>(std::max(1.0, sectorAngle / m_tolerance));
    // The centres follow all rim vertices: with 6 sectors of 10 triangles they are 66 and 67.
    const quint32 firstCenter = (triangles + 1) * sectors;

    MeshGeometry geometry;
    for (quint32 sector = 0; sector < sectors; ++sector) {
        const Rgb rimColor = lighten(m_colors[sector % 2], kRimLightness);
        // One vertex more than triangles, as neighbouring sectors do not share the vertices on
        // their border, where the rim colour changes.
        for (quint32 step = 0; step <= triangles; ++step) {
            const double angle = sectorAngle * (sector + static_cast<double>(step) / triangles);
            const quint32 index = sector * (triangles + 1) + step;
            geometry.vertices.push_back(
                MeshVertex::at(QPointF(std::sin(angle), std::cos(angle)) * m_radius, {}, rimColor));
            if (step < triangles)
                geometry.indices.insert(geometry.indices.end(), {firstCenter + sector % 2, index, index + 1});
        }
    }
    for (const Rgb color : m_colors)
        geometry.vertices.push_back(MeshVertex::at({0, 0}, {}, color));
    setGeometry(std::move(geometry));
}

}  // namespace pictureboard
