#pragma once

#include "controls/color/ColorControl.h"
#include "display/text/TextFormat.h"

namespace pictureboard {

/// The selection's handle for the colour of a text. Its position is that of its middle.
class TextColorControl : public ColorControl {
    Q_OBJECT

public:
    TextColorControl() { centerPivot(); }

    /// Holds the colour of a text, and shows the colour in which its letters show: a font with colours of its
    /// own is tinted by it.
    void showColorOf(const TextFormat& format);
};

}  // namespace pictureboard
