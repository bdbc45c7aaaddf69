#pragma once

#include <QRectF>
#include <QTransform>

namespace pictureboard {

/// Where a stage shows in a window of another size: all of it, as large as it fits with its shape kept,
/// in the middle, on whole pixels. A window of the stage's own size shows it one to one. Points and
/// distances go both ways through the same placement, so that a touch lands where it is drawn.
class StageFit {
public:
    StageFit() = default;
    /// Both sizes in pixels of the screen.
    StageFit(QSizeF stage, QSizeF window);

    double scale() const { return m_scale; }
    /// From stage units to the window's pixels.
    QTransform transform() const;
    /// The stage's area in the window's pixels.
    QRectF area() const { return m_area; }

    QPointF toStage(QPointF windowPoint) const;
    QPointF toWindow(QPointF stagePoint) const;

private:
    double m_scale = 1;
    QRectF m_area;
};

/// The stage for a window of this size: the window's own, unless it falls short of the smallest stage on a
/// side. Then it is as much larger as that side needs, with the window's shape, so that it fills the window.
QSize stageFor(QSize window, QSize smallest);

}  // namespace pictureboard
