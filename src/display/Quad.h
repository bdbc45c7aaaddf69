#pragma once

#include "display/DisplayObject.h"
#include "platform/Rgb.h"

namespace pictureboard {

/// A rectangle of one colour, with its corner at the origin.
class Quad : public DisplayObject {
    Q_OBJECT

public:
    explicit Quad(QSizeF size = {0, 0}, Rgb color = kWhite, double alpha = 1);

    /// In its own space, whatever its scale.
    QSizeF size() const { return m_size; }
    void setSize(QSizeF size) { setContent(m_size, size); }

    Rgb color() const { return m_color; }
    void setColor(Rgb color) { setContent(m_color, color); }

    QRectF boundsUnder(const QTransform& transform) const override { return transform.mapRect(rect()); }
    void render(Painter& painter) override;

protected:
    QRectF rect() const { return {{0, 0}, m_size}; }

private:
    QSizeF m_size;
    Rgb m_color;
};

}  // namespace pictureboard
