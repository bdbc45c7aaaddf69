#pragma once

#include "display/shapes/Mesh.h"

namespace pictureboard {

/// A disc of sectors in two alternating colours, each darkening towards the rim. Sector 0 starts at the
/// bottom, and the others follow counter-clockwise.
class Ring : public Mesh {
    Q_OBJECT

public:
    /// The tolerance is about the angle that one triangle spans.
    explicit Ring(int numSectors = 1, double radius = 200, Rgb color1 = 0x008000, Rgb color2 = 0xFF0000,
                  double tolerance = 0.1);

    void setNumSectors(int count);

private:
    double m_radius;
    std::array<Rgb, 2> m_colors;
    double m_tolerance;
};

}  // namespace pictureboard
