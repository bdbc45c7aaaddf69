#pragma once

#include <QPolygonF>

namespace pictureboard {

/// A stroke as the canvas knows it: control points in the stroke's own space, in the order drawn.
/// With fewer than two it shows nothing.
class IPathLine {
public:
    virtual ~IPathLine() = default;

    const QPolygonF& points() const { return m_points; }

    void setPoints(QPolygonF points)
    {
        m_points = std::move(points);
        update();
    }

    void addPoint(QPointF point)
    {
        m_points << point;
        extend();
    }

protected:
    /// Draws the whole path anew.
    virtual void update() = 0;
    /// Draws the newest segment.
    virtual void extend() { update(); }

private:
    QPolygonF m_points;
};

}  // namespace pictureboard
