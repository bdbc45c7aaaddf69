#pragma once

#include <QRectF>

#include <optional>
#include <span>

// What the selection tool makes of where the elements lie. Other elements are given lowest first.

namespace pictureboard {

/// The upright box that an element covers on the board.
struct Footprint {
    QRectF box;
    double rotation = 0;
};

/// The move that brings a box back when it sticks out of the board by more than is allowed.
QPointF stickOutCorrection(const QRectF& box, QSizeF board);

/// Whether the box covers more than half of another element.
bool coversAnother(const QRectF& box, std::span<const Footprint> others);

/// The x of a vertical, or the y of a horizontal guide: the centre or the edge of the first element that
/// lines up with the target. Edges count only where neither is turned off the quarter turns.
std::optional<double> findGuide(Qt::Orientation guide, const Footprint& target,
                                std::span<const Footprint> others);

/// How far outside a badge its colour handles stand, in hundredths of that side.
double badgeHandleOffset(double side);

/// The shortest move along one axis that takes a box off an obstacle and leaves it inside the area: none when
/// they do not overlap, or when no such move keeps it inside.
QPointF moveClearOf(const QRectF& box, const QRectF& obstacle, const QRectF& area);

}  // namespace pictureboard
