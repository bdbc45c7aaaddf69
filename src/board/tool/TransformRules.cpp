/*
 * Computes new scales, sizes, rotations and bends from the present ones and a finger's movement.
 * The functions are pure: they return a value, and the caller applies it. Scale and box rules also
 * enforce a smallest side, which minimumSide derives from the board.
 */
#include "board/tool/TransformRules.h"

#include "display/Geometry.h"
#include "elements/SimpleTextBox.h"

namespace pictureboard {
namespace {

constexpr double ARC_SNAP_SENSITIVITY = 12;
constexpr double ROTATION_SNAP_VALUE = kPi / 2;
constexpr double ROTATION_SNAP_SENSITIVITY = kPi / 40;
constexpr double kLargestPinchShare = 0.75;  ///< Of each of the board's sides.

/// What is added to a scale when a corner moves outwards and the opposite one does the same.
QPointF growth(QPointF scale, QSizeF own, QPointF movement)
{
    // With a scale of 1.5, a width of 100 and a movement of 10 this is 0.3: the element becomes 30
    // wider, 15 on each side.
    return 2 * QPointF(scale.x() * movement.x() / own.width(), scale.y() * movement.y() / own.height());
}

double smallestEvenScale(QSizeF own, QSizeF board)
{
    // The shorter side decides, so that neither falls below the minimum.
    return minimumSide(board) / std::min(own.width(), own.height());
}

}  // namespace

QPointF stretched(QPointF scale, QSizeF own, QPointF movement, QSizeF board)
{
    // An empty size would mean dividing by zero below.
    if (own.isEmpty())
        return scale;
    // Outwards is negative at the top left, hence the subtraction.
    scale -= growth(scale, own, movement);
    return {std::max(scale.x(), minimumSide(board) / own.width()),
            std::max(scale.y(), minimumSide(board) / own.height())};
}

QPointF enlarged(QPointF scale, QSizeF own, QPointF movement, QSizeF board)
{
    if (own.isEmpty())
        return scale;
    const QPointF steps = growth(scale, own, movement);
    // The larger change wins with its sign: steps of 0.1 and −0.3 take 0.3 off both factors.
    const double step = std::abs(steps.x()) > std::abs(steps.y()) ? steps.x() : steps.y();
    const double smallest = smallestEvenScale(own, board);
    return {std::max(scale.x() + step, smallest), std::max(scale.y() + step, smallest)};
}

QSizeF resizedBox(QSizeF box, QPointF scale, QPointF movement, QSizeF board)
{
    QSizeF resized = box + 2 * QSizeF(scale.x() * movement.x(), scale.y() * movement.y());
    // A height that is too low falls back to the former one before the limits are applied.
    if (resized.height() <= SimpleTextBox::kTooLow)
        resized.setHeight(box.height());
    return resized.expandedTo({minimumSide(board), minimumSide(board)}).boundedTo(board);
}

bool checkBounds(QSizeF before, QSizeF after, QSizeF board)
{
    // A side exactly as long as the board's does not fit; then neither side may grow.
    const bool fits = after.width() < board.width() && after.height() < board.height();
    return fits || (after.width() <= before.width() && after.height() <= before.height());
}

double pinched(double scale, QSizeF own, const QLineF& before, const QLineF& after, QSizeF board)
{
    if (own.isEmpty() || before.isNull())
        return scale;
    const double largest =
        kLargestPinchShare * std::min(board.width() / own.width(), board.height() / own.height());
    const double wanted = scale * after.length() / before.length();
    // The upper limit is applied last, so it wins if a very long element makes the two limits
    // cross.
    return std::min(std::max(wanted, smallestEvenScale(own, board)), largest);
}

double turnBetween(const QLineF& before, const QLineF& after)
{
    if (before.isNull() || after.isNull())
        return 0;
    return angleOf(after.p2() - after.p1()) - angleOf(before.p2() - before.p1());
}

double snappedRotation(double rotation)
{
    // A rotation of 1.5 is about 0.071 from a quarter turn, within the 0.079 allowed, and snaps;
    // 1.45 stays as it is.
    const double nearest = std::round(rotation / ROTATION_SNAP_VALUE) * ROTATION_SNAP_VALUE;
    return std::abs(rotation - nearest) < ROTATION_SNAP_SENSITIVITY ? nearest : rotation;
}

double snappedArc(double arc)
{
    return std::abs(arc) < ARC_SNAP_SENSITIVITY ? 0 : arc;
}

}  // namespace pictureboard
