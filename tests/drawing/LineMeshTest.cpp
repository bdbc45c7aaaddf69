/*
 * Checks the triangle mesh of a thick line by single vertices: the band along the path, its
 * texture coordinates, and the caps at its ends. The band comes first in the vertex list, two
 * vertices for each point kept, then the left cap and then the right one, and the indices used
 * below rest on that order. Two helpers turn a mesh back into its middle line and measure how far
 * a point lies from it, which the test for left-out points needs.
 */
#include "drawing/strokes/LineMesh.h"

#include "display/Geometry.h"

#include <gmock/gmock.h>

namespace pictureboard {
namespace {

// The stretches of 30 and 70 differ on purpose: the middle point is at 0.5 counted by points but
// at 0.3 by length, so the two ways of texturing cannot be confused.
const QPolygonF kStraight({{100, 50}, {130, 50}, {200, 50}});

struct ExpectedVertex {
    size_t index;
    QPointF position;
    QPointF uv;
};

// Checks just the vertices listed, and at() throws when the mesh is too short for an index.
void expectVertices(const MeshGeometry& mesh, const std::vector<ExpectedVertex>& expected)
{
    for (const auto& [index, position, uv] : expected) {
        const MeshVertex& vertex = mesh.vertices.at(index);
        EXPECT_LT(length(vertex.position() - position), 1e-3) << "position of vertex " << index;
        EXPECT_LT(length(QPointF(vertex.u, vertex.v) - uv), 1e-3) << "texture of vertex " << index;
    }
}

TEST(LineMesh, SmoothingKeepsEveryPointAndCurvesBetweenThem)
{
    // The new points fit a weighting of the four nearest points by -1, 9, 9 and -1 sixteenths,
    // with the end points doubled. The first gets x (9 * 160 - 160) / 16 = 80 and y -160 / 16 =
    // -10.
    EXPECT_EQ(smoothed(QPolygonF({{0, 0}, {160, 0}, {160, 160}})),
              QPolygonF({{0, 0}, {80, -10}, {160, 0}, {170, 80}, {160, 160}}));
    // A single point gives no triangles, even with round caps at both ends.
    EXPECT_TRUE(
        lineMesh(smoothed(QPolygonF({QPointF(5, 5)})), {10, Cap::Circle, Cap::Circle}).indices.empty());
}

TEST(LineMesh, StretchesByPointAndRepeatsByLength)
{
    // Half the thickness goes to each side, so y is 60 for even vertices, with v 0, and 40 for odd
    // ones, with v 1. Without a period, u is the point's number over the last one's: 1 / 2 in the
    // middle.
    const MeshGeometry stretched = lineMesh(kStraight, {.thickness = 20});
    expectVertices(stretched, {{0, {100, 60}, {0, 0}}, {3, {130, 40}, {0.5, 1}}, {4, {200, 60}, {1, 0}}});
    EXPECT_THAT(stretched.indices, testing::ElementsAre(0, 1, 2, 3, 2, 1, 2, 3, 4, 5, 4, 3));

    // With a period, u is the length so far over the period: 30 / 40 = 0.75 and 100 / 40 = 2.5.
    expectVertices(lineMesh(kStraight, {.thickness = 20, .period = 40}),
                   {{3, {130, 40}, {0.75, 1}}, {4, {200, 60}, {2.5, 0}}});
}

TEST(LineMesh, CapsHaveTheirShapesAtBothEnds)
{
    // Vertices and triangles are counted for one cap. The left cap starts at vertex 6, after the
    // three pairs of the band, and the right one at 6 plus that count, for example at 16 for
    // Rounded. An arrow is twice as wide as the line, and its tip is 26 pixels past the end.
    const struct {
        Cap cap;
        size_t vertices;
        size_t triangles;
        std::vector<ExpectedVertex> expected;
    } cases[] = {
        {Cap::Plain, 0, 0, {}},
        {Cap::Arrow,
         3,
         1,
         {{6, {74, 50}, {0, 0.5}},
          {7, {104, 30}, {1, 1}},
          {8, {104, 70}, {1, 0}},
          {9, {226, 50}, {1, 0.5}},
          {10, {196, 70}, {0, 0}},
          {11, {196, 30}, {0, 1}}}},
        {Cap::Rounded,
         10,
         8,
         {{6, {100, 50}, {0, 0.5}},
          {7, {100, 60}, {0, 0}},
          {11, {90, 50}, {0.2, 0.5}},
          {16, {200, 50}, {1, 0.5}},
          {17, {200, 40}, {1, 1}},
          {21, {210, 50}, {1.2, 0.5}}}},
        {Cap::Circle,
         19,
         18,
         {{6, {100, 50}, {0.5, 0.5}},
          {7, {100, 66.6}, {0, 0}},
          {16, {100, 33.4}, {0, 1}},
          {25, {200, 50}, {0, 0.5}},
          {26, {200, 33.4}, {1, 1}}}},
    };
    for (const auto& [cap, vertices, triangles, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(cap));
        const MeshGeometry mesh = lineMesh(kStraight, {20, cap, cap});
        // For Rounded this makes 6 + 2 * 10 = 26 vertices and 3 * (4 + 2 * 8) = 60 indices.
        EXPECT_EQ(mesh.vertices.size(), 6 + 2 * vertices);
        EXPECT_EQ(mesh.indices.size(), 3 * (4 + 2 * triangles));
        EXPECT_THAT(mesh.indices, testing::Each(testing::Lt(mesh.vertices.size())));
        expectVertices(mesh, expected);
    }
}

/// The points that the band passes through: the middles of its pairs of vertices.
QPolygonF bandPath(const MeshGeometry& mesh, qsizetype pairs)
{
    QPolygonF middles;
    for (qsizetype pair = 0; pair < pairs; ++pair)
        middles << (mesh.vertices[2 * pair].position() + mesh.vertices[2 * pair + 1].position()) / 2;
    return middles;
}

// Projects the point onto each stretch and holds it between the stretch's ends. For (5, 3) and the
// stretch from (0, 0) to (10, 0), along is 0.5 and the distance 3. Neighbouring points must
// differ, as the squared length of the stretch divides. A path of fewer than two points gives
// infinity.
double distanceToPath(QPointF point, const QPolygonF& path)
{
    double nearest = INFINITY;
    for (qsizetype index = 1; index < path.size(); ++index) {
        const QPointF chord = path[index] - path[index - 1];
        const double along = std::clamp(QPointF::dotProduct(point - path[index - 1], chord) /
                                            QPointF::dotProduct(chord, chord),
                                        0.0, 1.0);
        nearest = std::min(nearest, length(path[index - 1] + along * chord - point));
    }
    return nearest;
}

TEST(LineMesh, LeavesOutThePointsAtWhichTheBandHardlyBends)
{
    // A steady finger along a wide curve, 4 pixels a point, then a zigzag, and straight back over itself.
    QPolygonF path;
    for (int step = 0; step <= 300; ++step)
        path << QPointF(640, 400) + 400 * unitVector(step * 0.01);
    const qsizetype zigzag = path.size();
    for (int step = 1; step <= 10; ++step)
        path << path.last() + QPointF(step % 2 ? 10 : -10, 10);
    // Out to 10 and 30, then back to 16, 2 and -12: the way back never lands on an earlier point,
    // so indexOf() finds one clear index for each place.
    for (const double step : {10, 20, -14, -14, -14})
        path << path.last() + QPointF(step, 0);
    // The fourth point from the end, after which the three steps back follow.
    const QPointF turnBack = path[path.size() - 4];
    const MeshGeometry mesh = lineMesh(path, {.thickness = 20});

    // Halving gives the number of pairs because this line has no caps to add vertices of their
    // own.
    const auto kept = static_cast<qsizetype>(mesh.vertices.size() / 2);
    EXPECT_LT(kept, path.size() / 4);
    const QPolygonF band = bandPath(mesh, kept);
    for (const QPointF point : path)
        EXPECT_LT(distanceToPath(point, band), 0.25) << point.x() << ", " << point.y();

    // Each point that stays keeps its share of the stretched texture. The ends and every turn stay.
    const auto indexOf = [&](QPointF middle) {
        // A place that matches no point of the path gives path.size(), which the ASSERT_LT below
        // catches.
        return std::ranges::find_if(path, [&](QPointF point) { return length(point - middle) < 1e-3; }) -
               path.begin();
    };
    for (qsizetype pair = 0; pair < kept; ++pair) {
        const qsizetype index = indexOf(band[pair]);
        ASSERT_LT(index, path.size()) << band[pair].x() << ", " << band[pair].y();
        // u still counts the points left out: with 316 points, the one with index 63 keeps 63 /
        // 315 = 0.2.
        EXPECT_NEAR(mesh.vertices[2 * pair].u, double(index) / double(path.size() - 1), 1e-6);
    }
    // The point right after the start stays as well, although the curve hardly bends there.
    EXPECT_EQ(indexOf(band[1]), 1);
    const auto isKept = [&](QPointF point) {
        return std::ranges::any_of(band, [&](QPointF middle) { return length(point - middle) < 1e-3; });
    };
    // Runs from the last point of the curve to the last of the ten zigzag points.
    for (qsizetype index = zigzag - 1; index < zigzag + 10; ++index)
        EXPECT_TRUE(isKept(path[index])) << index;
    EXPECT_TRUE(isKept(turnBack));
}

TEST(LineMesh, TheLastArrowIgnoresAFinalWobble)
{
    // The last 5 pixels turn down, yet the tip is at (33, 5), which is 13 pixels to the right of
    // the end point. The arrow follows the way the line ran before the wobble. Its tip is vertex
    // 8, after four pairs.
    const QPolygonF path({{0, 0}, {10, 0}, {20, 0}, {20, 5}});
    expectVertices(lineMesh(path, {.thickness = 10, .rightType = Cap::Arrow}), {{8, {33, 5}, {1, 0.5}}});
}

}  // namespace
}  // namespace pictureboard
