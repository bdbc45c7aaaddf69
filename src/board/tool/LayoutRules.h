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

/// A handle of the selection: where it stands, in hundredths of the sides of the frame that the handles stand
/// on, and how large it is.
struct HandleSpot {
    QPointF point;
    double side;
};

/// The frame on which the handles of an element stand, centred on its box: the box, grown by the margin on
/// every side, and then as far as it takes for every two handles to keep the gap between them along the side
/// that parts them most. All in one unit.
QSizeF handleFrame(QSizeF box, std::span<const HandleSpot> spots, double margin, double gap);

/// The shortest move along one axis that takes a box off an obstacle and leaves it inside the area: none when
/// they do not overlap, or when no such move keeps it inside.
QPointF moveClearOf(const QRectF& box, const QRectF& obstacle, const QRectF& area);

}  // namespace pictureboard
