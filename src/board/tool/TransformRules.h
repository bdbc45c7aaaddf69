#pragma once

#include "data/records/ElementRow.h"

#include <QLineF>
#include <QSizeF>

// What a finger's movement does to an element. A scale holds the horizontal and the vertical factor, `own` is
// the size of the element's own bounds, and a movement is in the element's own space.

namespace pictureboard {

/// The top-left handle: each axis on its own.
QPointF stretched(QPointF scale, QSizeF own, QPointF movement, QSizeF board);
/// The bottom-right handle: the same amount on both axes.
QPointF enlarged(QPointF scale, QSizeF own, QPointF movement, QSizeF board);
/// A straight text's box, whose bottom-right corner has moved by so much and its top-left one the other way.
QSizeF resizedBox(QSizeF box, QPointF scale, QPointF movement, QSizeF board);

/// Whether a handle may take an element's box on the board from one size to another. One that is too large
/// already may always shrink.
bool checkBounds(QSizeF before, QSizeF after, QSizeF board);

/// The even scale after two fingers, the ends of a line, have moved.
double pinched(double scale, QSizeF own, const QLineF& before, const QLineF& after, QSizeF board);
/// The angle through which a line has turned; 0 when either has no length.
double turnBetween(const QLineF& before, const QLineF& after);

/// What a rotation and a bend settle to when their handle is let go.
double snappedRotation(double rotation);
double snappedArc(double arc);

}  // namespace pictureboard
