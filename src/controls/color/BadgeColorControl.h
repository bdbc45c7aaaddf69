#pragma once

#include "controls/color/ColorControl.h"

namespace pictureboard {

/// The selection's handle for the colour of one layer of a badge. Its position is that of its middle. Its
/// owner shows it for a badge that has the layer, and recolours the layer on `completed`.
class BadgeColorControl : public ColorControl {
    Q_OBJECT

public:
    explicit BadgeColorControl(int colorID)
        : m_colorID(colorID)
    {
        centerPivot();
    }

    /// The layer, from 0 to 3.
    int colorID() const { return m_colorID; }

private:
    int m_colorID;
};

}  // namespace pictureboard
