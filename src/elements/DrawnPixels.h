#pragma once

#include <QImage>

namespace pictureboard {

/// How far from its drawn pixels a drawing still takes a touch, in stage pixels: half of the least touch
/// area, so that a finger that covers a stroke at all reaches it.
constexpr double kStrokeReach = 24;

/// Whether a pixel of the image that is not wholly transparent lies within `radius` of the point, both in the
/// image's own pixels. The point may lie outside the image.
bool isNearDrawnPixel(const QImage& image, QPointF point, double radius);

}  // namespace pictureboard
