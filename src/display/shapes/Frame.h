#pragma once

#include "display/shapes/Mesh.h"

namespace pictureboard {

/// A rectangle's outline, whose border keeps its thickness when the frame itself is scaled.
class Frame : public Mesh {
    Q_OBJECT

public:
    explicit Frame(QSizeF size = {1, 1}, Rgb color = kBlack, double thickness = 1);

protected:
    void scaleChanged() override { rebuild(); }

private:
    void rebuild();

    QSizeF m_size;
    Rgb m_color;
    double m_thickness;
};

}  // namespace pictureboard
