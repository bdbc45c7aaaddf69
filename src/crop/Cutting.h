#pragma once

#include <QImage>
#include <QRegion>

// The pixel work of the crop screen. A null image stands for an empty cut.

namespace pictureboard {

/// A picture made ready for cutting.
struct WorkingImage {
    QImage image;            ///< Opaque.
    double originScale = 1;  ///< A cut is this many times as large as what is saved of it.
};

/// Fits the source into the area. A source that is small beside the stage will be saved at its own
/// resolution.
WorkingImage makeWorkingImage(const QImage& source, QSize area, QSize stage);

/// The pixels that an outline encloses, once or more often, when it is closed by a straight line.
QRegion regionInside(const QPolygonF& outline);

/// The rectangle may have its corners the wrong way round.
QImage cutRectangle(const QImage& image, const QRectF& rect);

/// What lies inside the outline, with an edge that fades over `blur` pixels, half of them outside.
QImage cutOutline(const QImage& image, const QPolygonF& outline, int blur);

/// The cut as it is saved: turned clockwise and scaled, but at least one pixel each way.
QImage orientedCut(const QImage& cut, int quarterTurns, double originScale);

}  // namespace pictureboard
