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

/// Where the texture stands at each point of the path.
std::vector<double> texturePlaces(const QPolygonF& path, const LineShape& shape)
{
    const qsizetype last = path.size() - 1;
    std::vector<double> places(path.size());
    double travelled = 0;
    for (qsizetype index = 1; index <= last; ++index) {
        travelled += length(path[index] - path[index - 1]);
        places[index] =
            shape.period ? travelled / *shape.period : static_cast<double>(index) / static_cast<double>(last);
    }
    return places;
}

/// The points that the band needs. A finger leaves its points a few pixels apart, so that a long line carries
/// thousands of segments that each turn by next to nothing. A point is left out where the band drawn past it
/// strays from the path by less than a quarter of a pixel. The first and the last segment stay, since the
/// ends fade over them.
std::vector<qsizetype> bends(const QPolygonF& path)
{
    constexpr double kFarthestOff = 0.25;
    constexpr qsizetype kLongestRun = 32;  // Points left out in a row, which bounds the work.
    const qsizetype last = path.size() - 1;
    std::vector<qsizetype> kept{0};
    for (qsizetype index = 1; index < last; ++index) {
        const qsizetype from = kept.back();
        const QPointF chord = path[index + 1] - path[from];
        const double chordLength = length(chord);
        // A point that the band would pass at the side, or that lies before or beyond the chord, as where the
        // line turns back on itself, stays.
        const auto isOnChord = [&](qsizetype between) {
            const QPointF out = path[between] - path[from];
            const double along = QPointF::dotProduct(out, chord) / chordLength;
            const double aside = std::abs(chord.x() * out.y() - chord.y() * out.x()) / chordLength;
            return aside < kFarthestOff && along > 0 && along < chordLength;
        };
        bool isStraight = index > 1 && index + 1 < last && index - from < kLongestRun && chordLength > 0;
        for (qsizetype between = from + 1; isStraight && between <= index; ++between)
            isStraight = isOnChord(between);
        if (!isStraight)
            kept.push_back(index);
    }
    kept.push_back(last);
    return kept;
}

/// Returns u at the last point.
double addBand(MeshGeometry& mesh, const QPolygonF& path, const LineShape& shape)
{
    const double thickness = shape.thickness;
    const std::vector<double> places = texturePlaces(path, shape);
    const std::vector<qsizetype> points = bends(path);
    for (size_t at = 0; at < points.size(); ++at) {
        const qsizetype index = points[at];
        const QPointF segment = at == 0 ? path[points[1]] - path[index] : path[index] - path[points[at - 1]];
        const QPointF direction = directionOf(segment);
        const double u = places[index];

        const bool endsSquare = (at == 0 && shape.leftType == Cap::Plain) ||
                                (at + 1 == points.size() && shape.rightType == Cap::Plain);
        const double fromEnd = endsSquare ? 0 : std::max(1.0, QPointF::dotProduct(segment, direction));
        const QPointF side = turnedClockwise(direction) * thickness / 2;
        const quint32 top = addVertex(mesh, path[index] + side, {u, 0}, {0, thickness, fromEnd});
        addVertex(mesh, path[index] - side, {u, 1}, {thickness, 0, fromEnd});
        if (at + 1 < points.size())
            mesh.indices.insert(mesh.indices.end(), {top, top + 1, top + 2, top + 3, top + 2, top + 1});
    }
    return places.back();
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
