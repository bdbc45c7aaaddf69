#pragma once

#include "display/filters/FragmentFilter.h"

#include <QMatrix4x4>

namespace pictureboard {

/// Each from −1 to 1; 0 leaves the colours as they are. They apply in this order.
struct ColorAdjustment {
    double saturation = 0;
    double contrast = 0;
    double brightness = 0;
    double hue = 0;
};

/// Maps every colour of the object through one matrix.
class ColorMatrixFilter : public FragmentFilter {
public:
    explicit ColorMatrixFilter(const ColorAdjustment& adjustment);

    QImage apply(const QImage& content) override;

private:
    QMatrix4x4 m_matrix;  ///< Over red, green, blue and alpha, the last column being the offset.
};

}  // namespace pictureboard
