#pragma once

#include <QPointF>

#include <span>
#include <vector>

namespace pictureboard {

/// The widths of a line's glyph clusters, from left to right.
using MeasuredLine = std::vector<double>;

struct GlyphPose {
    QPointF center;
    double rotation = 0;
};

/// Where each glyph of a bent text goes. All lines share one centre.
struct ArcLayout {
    std::vector<GlyphPose> poses;
    double arc;  ///< The bend in force, which may be less than the one asked for.
};

/// The most that the widest line may span to each side of its middle.
constexpr double ANGLE_LIMIT = 1.25;

/// The middle of the first line comes to lie `arc` above the origin, and further lines follow below it.
ArcLayout layOutOnArc(std::span<const MeasuredLine> lines, double arc, double linePitch);

/// The nearest multiple of 0.2; halves go upwards.
QPointF onGrid(QPointF point);

}  // namespace pictureboard
