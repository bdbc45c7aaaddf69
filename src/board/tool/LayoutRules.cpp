/*
 * Works out positions, sizes and alignments from plain boxes, without touching any element. The
 * functions keep no state and don't call each other, so they can be used in any order. Where
 * nothing needs to move, or nothing lines up, the answer is a zero move or an empty optional.
 */
#include "board/tool/LayoutRules.h"

#include "display/Geometry.h"

#include <array>

namespace pictureboard {
namespace {

/// The tool's own margin, which is the same on every screen.
constexpr double GAP = 10;
constexpr double ALIGN_SENSITIVITY = 2;

/// What a box covers of one axis.
struct Extent {
    double start;
    double end;

    double middle() const { return (start + end) / 2; }
};

Extent extentAcross(Qt::Orientation guide, const QRectF& box)
{
    // A vertical guide marks an x, so it is the left and right edges that matter to it.
    return guide == Qt::Vertical ? Extent{box.left(), box.right()} : Extent{box.top(), box.bottom()};
}

bool linesUp(double first, double second)
{
    return std::abs(first - second) < ALIGN_SENSITIVITY;
}

bool isTurned(const Footprint& footprint)
{
    // The comparison is exact: a rotation only slightly off a quarter turn counts as turned.
    return std::fmod(footprint.rotation, kPi / 2) != 0;
}

double areaOf(const QRectF& box)
{
    return box.width() * box.height();
}

}  // namespace

QPointF stickOutCorrection(const QRectF& box, QSizeF board)
{
    constexpr double kAllowance = 2 * GAP;
    // A board of 320 by 480 allows x from −20 to 340 and y from −20 to 500.
    return moveInside(box,
                      QRectF(QPointF(), board).adjusted(-kAllowance, -kAllowance, kAllowance, kAllowance));
}

bool coversAnother(const QRectF& box, std::span<const Footprint> others)
{
    // The half is that of the other element, not of the box. Covering 6000 of 10000 counts,
    // exactly 5000 does not.
    return std::ranges::any_of(
        others, [&](const Footprint& other) { return areaOf(box & other.box) > areaOf(other.box) / 2; });
}

std::optional<double> findGuide(Qt::Orientation guide, const Footprint& target,
                                std::span<const Footprint> others)
{
    const Extent own = extentAcross(guide, target.box);
    const bool hasEdges = !isTurned(target);
    // The first match ends the search, even if a later one is closer, and an element's middle goes
    // before its edges. With the target's middle at 100, a middle at 101.5 matches and one at 102
    // does not.
    for (const Footprint& other : others) {
        const Extent extent = extentAcross(guide, other.box);
        if (linesUp(extent.middle(), own.middle()))
            return extent.middle();
        for (const double edge : {extent.start, extent.end}) {
            if (hasEdges && (linesUp(edge, own.start) || linesUp(edge, own.end)) && !isTurned(other))
                return edge;
        }
    }
    return std::nullopt;
}

QPointF moveClearOf(const QRectF& box, const QRectF& obstacle, const QRectF& area)
{
    if (!box.intersects(obstacle))
        return {};
    // Each move only just brings two facing edges together. A box from 90 to 130 and an obstacle
    // from 100 to 200 give 110 to the right or −30 to the left.
    const std::array moves{
        QPointF(obstacle.right() - box.left(), 0), QPointF(obstacle.left() - box.right(), 0),
        QPointF(0, obstacle.bottom() - box.top()), QPointF(0, obstacle.top() - box.bottom())};
    std::optional<QPointF> shortest;
    for (const QPointF move : moves) {
        if (area.contains(box.translated(move)) && (!shortest || length(move) < length(*shortest)))
            shortest = move;
    }
    return shortest.value_or(QPointF());
}

double badgeHandleOffset(double side)
{
    // A side of 50 gives 5 * 100 / 50 + 2 = 12. An empty side gives 0 in place of a division by
    // zero.
    return side > 0 ? std::trunc(GAP / 2 * 100 / side + 2) : 0;
}

QSizeF handleFrame(QSizeF box, std::span<const HandleSpot> spots, double margin, double gap)
{
    QSizeF frame = box.grownBy(QMarginsF() + margin);
    for (auto first = spots.begin(); first != spots.end(); ++first) {
        for (auto second = std::next(first); second != spots.end(); ++second) {
            const QPointF apart = second->point - first->point;
            const double distance = (first->side + second->side) / 2 + gap;
            // Sides of 40 and a gap of 10 need a distance of 50; handles 50 hundredths apart then
            // need a frame of 100. The frame only grows, so pairs dealt with earlier stay apart.
            // Two handles on the same point ask for nothing.
            if (std::abs(apart.x()) >= std::abs(apart.y()) && apart.x() != 0)
                frame.setWidth(std::max(frame.width(), distance * 100 / std::abs(apart.x())));
            else if (apart.y() != 0)
                frame.setHeight(std::max(frame.height(), distance * 100 / std::abs(apart.y())));
        }
    }
    return frame;
}

}  // namespace pictureboard
