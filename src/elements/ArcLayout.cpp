#include "elements/ArcLayout.h"

#include "display/Geometry.h"

#include <numeric>

namespace pictureboard {
namespace {

constexpr double kGridStepsPerPixel = 5;
/// A smaller bend cannot be seen, and its radius would swamp the arithmetic.
constexpr double kSlightestArc = 1e-3;

double widthOf(const MeasuredLine& line)
{
    return std::accumulate(line.begin(), line.end(), 0.0);
}

/// Adds the pose of each glyph, given that of a place from −0.5, the line's left end, to 0.5.
void addPoses(ArcLayout& layout, const MeasuredLine& line, const std::invocable<double> auto& poseAt)
{
    const double width = widthOf(line);
    double before = 0;
    for (const double glyph : line) {
        const GlyphPose pose = poseAt(width > 0 ? (before + glyph / 2) / width - 0.5 : 0);
        layout.poses.push_back({onGrid(pose.center), pose.rotation});
        before += glyph;
    }
}

ArcLayout layOutStraight(std::span<const MeasuredLine> lines, double arc, double linePitch)
{
    ArcLayout layout{.arc = arc};
    double y = 0;
    for (const MeasuredLine& line : lines) {
        const double width = widthOf(line);
        addPoses(layout, line, [&](double place) { return GlyphPose{{place * width, y}}; });
        y += linePitch;
    }
    return layout;
}

ArcLayout layOutBent(std::span<const MeasuredLine> lines, double arc, double linePitch, double chord)
{
    // The innermost line has the circle through the chord's ends. Radii are negative for a hanging bend.
    const double innermost = arc / 2 + chord * chord / (8 * arc);
    double radius = innermost + (arc > 0 ? linePitch * static_cast<double>(lines.size() - 1) : 0);
    const QPointF center(0, radius - arc);

    ArcLayout layout{.arc = arc};
    for (const MeasuredLine& line : lines) {
        const double span = 2 * std::asin(std::clamp(widthOf(line) / (2 * radius), -1.0, 1.0));
        addPoses(layout, line, [&](double place) {
            return GlyphPose{center + radius * unitVector(place * span - kPi / 2), place * span};
        });
        radius -= linePitch;
    }
    return layout;
}

}  // namespace

ArcLayout layOutOnArc(std::span<const MeasuredLine> lines, double arc, double linePitch)
{
    double widest = 0;
    for (const MeasuredLine& line : lines)
        widest = std::max(widest, widthOf(line));
    if (widest == 0 || std::abs(arc) < kSlightestArc)
        return layOutStraight(lines, arc, linePitch);

    const double largestArc = widest / 2 * std::tan(ANGLE_LIMIT / 2);
    return layOutBent(lines, std::clamp(arc, -largestArc, largestArc), linePitch, widest);
}

QPointF onGrid(QPointF point)
{
    const auto snapped = [](double value) {
        return std::floor(value * kGridStepsPerPixel + 0.5) / kGridStepsPerPixel;
    };
    return {snapped(point.x()), snapped(point.y())};
}

}  // namespace pictureboard
