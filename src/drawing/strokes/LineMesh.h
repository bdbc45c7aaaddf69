#pragma once

#include "display/gpu/MeshBuffers.h"

#include <QPolygonF>

namespace pictureboard {

/// How a line ends. The numbers are stored.
enum class Cap { Circle = 0, Arrow = 1, Rounded = 2, Plain = 3 };

struct LineShape {
    double thickness = 1;
    Cap leftType = Cap::Plain;  ///< At the first point.
    Cap rightType = Cap::Plain;
    /// The length of path that one repetition of the texture covers. Without it the texture is stretched
    /// over the whole line, an equal share to each segment.
    std::optional<double> period;
};

/// A Catmull-Rom spline through the points: each of them, with one more between neighbours.
QPolygonF smoothed(const QPolygonF& points);

/// A band along the path, followed by the caps of its first and its last point. Empty without two points.
///
/// u counts repetitions of the texture, so it may exceed 1. In place of a colour each vertex carries how many
/// pixels it lies inside up to three outer edges, from which a program can smooth them.
MeshGeometry lineMesh(const QPolygonF& path, const LineShape& shape);

}  // namespace pictureboard
