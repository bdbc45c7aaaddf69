/*
 * Tests whether a point lies close to something visible in an image, by measuring the distance to
 * the centres of nearby pixels. Without an alpha channel every pixel counts as drawn, so a widened
 * rectangle is enough.
 */
#include "elements/DrawnPixels.h"

namespace pictureboard {

bool isNearDrawnPixel(const QImage& image, QPointF point, double radius)
{
    if (image.isNull() || !image.hasAlphaChannel())
        return QRectF(image.rect()).adjusted(-radius, -radius, radius, radius).contains(point);

    // Only the square around the point is read, so a touch costs the same on any size of drawing.
    const QRect around = QRectF(point - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius))
                             .toAlignedRect()
                             .intersected(image.rect());
    if (around.isEmpty())
        return false;
    const QImage window = image.copy(around).convertToFormat(QImage::Format_ARGB32);
    // Shifts the point to where whole numbers are pixel centres. For the point (10.5, 10.5) and
    // radius 2 the window starts at 8, which puts the centre at 2, the column of pixel 10.
    const QPointF centre = point - QPointF(around.topLeft()) - QPointF(0.5, 0.5);
    for (int y = 0; y < window.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(window.constScanLine(y));
        const double dy = y - centre.y();
        for (int x = 0; x < window.width(); ++x) {
            const double dx = x - centre.x();
            if (qAlpha(row[x]) > 0 && dx * dx + dy * dy <= radius * radius)
                return true;
        }
    }
    return false;
}

}  // namespace pictureboard
