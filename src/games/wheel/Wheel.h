#pragma once

#include "elements/Picture.h"

namespace pictureboard {

/// The disc of the wheel of fortune around its origin, with a picture in each sector. The even sectors are
/// green and the odd ones red.
class Wheel : public Container {
    Q_OBJECT

public:
    Wheel(double radius, int numSectors);

    double radius() const { return m_radius; }
    int numSectors() const { return int(m_icons.size()); }
    /// Fills an empty sector. A picture that is still loading shows once its image has arrived.
    void setIcon(int id, std::unique_ptr<Picture> icon);

    /// The sector under the pointer at the top.
    int topId() const;
    /// Null when that sector shows no picture.
    const Picture* topIcon() const;

private:
    void place(Picture& icon, int id) const;

    double m_radius;
    std::vector<Guard<Picture>> m_icons;
};

}  // namespace pictureboard
