#pragma once

#include "display/Quad.h"

namespace pictureboard {

/// The handle at a corner of the crop rectangle: a square that lies outside the corner, which is its
/// position.
class CropMarker : public Quad {
    Q_OBJECT

public:
    static constexpr Rgb COLOR = 0x10A0FF;
    static int side();

    explicit CropMarker(Qt::Corner type);

    QPointF cornerOf(const QRectF& crop) const;
    /// The rectangle with this corner at another point; the opposite one stays.
    QRectF withCornerAt(QRectF crop, QPointF point) const;

private:
    bool m_isLeft;
    bool m_isTop;
};

}  // namespace pictureboard
