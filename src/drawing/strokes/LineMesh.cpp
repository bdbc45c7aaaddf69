#include "drawing/strokes/LineMesh.h"

#include "display/Geometry.h"

namespace pictureboard {
namespace {

// In thicknesses of the line.
constexpr double kArrowInset = 0.2;
constexpr double kArrowLength = 1.5;
constexpr double kCircleDiameter = 1.66;

constexpr int kRoundedSectors = 8;
constexpr int kCircleSectors = 18;

/// One end of the band.
struct End {
    bool isLast;
    QPointF point;
    QPointF outward;   ///< Along the segment that ends here.
    QPointF pointing;  ///< Where an arrow points.
    double u;
};

QPointF directionOf(QPointF vector)
{
    const double size = std::sqrt(QPointF::dotProduct(vector, vector));
    return size > 0 ? vector / size : QPointF(1, 0);
}

QPointF turnedClockwise(QPointF vector)
{
    return {-vector.y(), vector.x()};
}

/// Returns the vertex's index.
quint32 addVertex(MeshGeometry& mesh, QPointF position, QPointF uv, std::array<double, 3> depths)
{
    const auto narrow = [](double value) { return static_cast<float>(value); };
    mesh.vertices.push_back({narrow(position.x()), narrow(position.y()), narrow(depths[0]), narrow(depths[1]),
                             narrow(depths[2]), 1, narrow(uv.x()), narrow(uv.y())});
    return static_cast<quint32>(mesh.vertices.size() - 1);
}

/// Returns u at the last point.
double addBand(MeshGeometry& mesh, const QPolygonF& path, const LineShape& shape)
{
    const double thickness = shape.thickness;
    const qsizetype last = path.size() - 1;
    double travelled = 0;
    double u = 0;
    for (qsizetype index = 0; index <= last; ++index) {
        const QPointF segment = index == 0 ? path[1] - path[0] : path[index] - path[index - 1];
        const QPointF direction = directionOf(segment);
        if (index > 0)
            travelled += QPointF::dotProduct(segment, direction);
        u = shape.period ? travelled / *shape.period : static_cast<double>(index) / static_cast<double>(last);

        const bool endsSquare =
            (index == 0 && shape.leftType == Cap::Plain) || (index == last && shape.rightType == Cap::Plain);
        const double fromEnd = endsSquare ? 0 : std::max(1.0, QPointF::dotProduct(segment, direction));
        const QPointF side = turnedClockwise(direction) * thickness / 2;
        const quint32 top = addVertex(mesh, path[index] + side, {u, 0}, {0, thickness, fromEnd});
        addVertex(mesh, path[index] - side, {u, 1}, {thickness, 0, fromEnd});
        if (index < last)
            mesh.indices.insert(mesh.indices.end(), {top, top + 1, top + 2, top + 3, top + 2, top + 1});
    }
    return u;
}

void addArrow(MeshGeometry& mesh, const End& end, double thickness)
{
    const QPointF base = end.point - end.pointing * kArrowInset * thickness;
    const QPointF side = turnedClockwise(end.pointing) * thickness;
    const double length = kArrowLength * thickness;
    const double toFarSide = 2 * length / std::hypot(1, kArrowLength);
    const double tipU = end.isLast ? 1 : 0;
    mesh.indices.insert(mesh.indices.end(),
                        {addVertex(mesh, base + end.pointing * length, {tipU, 0.5}, {length, 0, 0}),
                         addVertex(mesh, base + side, {1 - tipU, 1 - tipU}, {0, toFarSide, 0}),
                         addVertex(mesh, base - side, {1 - tipU, tipU}, {0, 0, toFarSide})});
}

/// A disc, or a part of one, that starts at the band's side and turns outward.
struct Fan {
    double radius;
    int sectors;
    bool isClosed;
    double centerU;
    double rimU;
    double bulgeU = 0;  ///< What u gains where the rim reaches furthest out.
};

void addFan(MeshGeometry& mesh, const End& end, const Fan& fan)
{
    const double radius = fan.radius;
    const quint32 center = addVertex(mesh, end.point, {fan.centerU, 0.5}, {radius, radius, radius});
    const int corners = fan.isClosed ? fan.sectors : fan.sectors + 1;
    for (int corner = 0; corner < corners; ++corner) {
        const QPointF turn = unitVector((fan.isClosed ? 2 : 1) * kPi * corner / fan.sectors);
        const QPointF out = end.outward * turn.y() - turnedClockwise(end.outward) * turn.x();
        const QPointF uv(fan.rimU + fan.bulgeU * turn.y(), 0.5 + (end.isLast ? 0.5 : -0.5) * turn.x());
        const quint32 rim = addVertex(mesh, end.point + out * radius, uv, {0, 0, 0});
        if (corner < fan.sectors)
            mesh.indices.insert(mesh.indices.end(),
                                {center, rim, corner + 1 < corners ? rim + 1 : center + 1});
    }
}

void addCap(MeshGeometry& mesh, Cap cap, const End& end, double thickness)
{
    const double half = thickness / 2;
    switch (cap) {
    case Cap::Circle:
        return addFan(mesh, end,
                      {.radius = kCircleDiameter * half,
                       .sectors = kCircleSectors,
                       .isClosed = true,
                       .centerU = end.isLast ? 0 : 0.5,
                       .rimU = end.isLast ? 1.0 : 0});
    case Cap::Arrow:
        return addArrow(mesh, end, thickness);
    case Cap::Rounded:
        return addFan(mesh, end,
                      {.radius = half,
                       .sectors = kRoundedSectors,
                       .isClosed = false,
                       .centerU = end.u,
                       .rimU = end.u,
                       .bulgeU = 2 / half});
    case Cap::Plain:
        return;
    }
}

}  // namespace

QPolygonF smoothed(const QPolygonF& points)
{
    const qsizetype last = points.size() - 1;
    QPolygonF path;
    path.reserve(2 * points.size());
    for (qsizetype index = 0; index <= last; ++index) {
        path << points[index];
        if (index == last)
            break;
        const QPointF before = points[std::max<qsizetype>(index - 1, 0)];
        const QPointF after = points[std::min(index + 2, last)];
        path << (9 * (points[index] + points[index + 1]) - before - after) / 16;  // The spline at t = ½.
    }
    return path;
}

MeshGeometry lineMesh(const QPolygonF& path, const LineShape& shape)
{
    const qsizetype count = path.size();
    if (count < 2)
        return {};

    MeshGeometry mesh;
    mesh.vertices.reserve(2 * (count + kCircleSectors + 1));
    mesh.indices.reserve(6 * (count + kCircleSectors));
    const double lastU = addBand(mesh, path, shape);

    const QPointF backward = directionOf(path[0] - path[1]);
    addCap(mesh, shape.leftType, {false, path.first(), backward, backward, 0}, shape.thickness);

    // A finger wobbles as it lifts, so an arrow takes its direction from before the last segment.
    const QPointF onward = directionOf(path.last() - path[count - 2]);
    const QPointF steady = count > 3 ? directionOf(path[count - 2] - path[count - 4]) : onward;
    addCap(mesh, shape.rightType, {true, path.last(), onward, steady, lastU}, shape.thickness);
    return mesh;
}

}  // namespace pictureboard
