#pragma once

#include <QImage>

namespace pictureboard {

/// Whether a pixel of the image that is not wholly transparent lies within `radius` of the point, both in the
/// image's own pixels. The point may lie outside the image.
bool isNearDrawnPixel(const QImage& image, QPointF point, double radius);

}  // namespace pictureboard
