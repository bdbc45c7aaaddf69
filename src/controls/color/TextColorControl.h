#pragma once

#include "controls/color/ColorControl.h"

namespace pictureboard {

/// The selection's handle for the colour of a text. Its position is that of its middle.
class TextColorControl : public ColorControl {
    Q_OBJECT

public:
    TextColorControl() { centerPivot(); }
};

}  // namespace pictureboard
