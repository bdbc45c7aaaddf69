#pragma once

#include <QImage>
#include <QPolygonF>

// Work on pixels in main memory.

namespace pictureboard {

/// The smallest rectangle that holds every pixel that is not fully transparent; null when there is none.
QRect visibleBounds(const QImage& image);

/// A convex polygon of four to eight corners, clockwise, around those pixels and the fringe that filtering
/// gives them. Drawing it in place of the whole rectangle spares filling the transparent margins.
QPolygonF visibleOutline(const QImage& image);

/// Replaces each pixel of an Alpha8 image by the mean of the box that reaches so far to each side.
/// Beyond the edges the image counts as transparent.
void boxBlur(QImage& alpha, int radiusX, int radiusY);

}  // namespace pictureboard
