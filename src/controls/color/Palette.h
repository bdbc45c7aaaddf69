#pragma once

#include "display/Container.h"
#include "platform/Rgb.h"

namespace pictureboard {

class Frame;

/// The colour picker's grid of ready colours.
class Palette : public Container {
    Q_OBJECT

public:
    static constexpr int kColumns = 13;
    static constexpr int kRows = 8;

    /// Fills an area of this size.
    explicit Palette(QSizeF size);

    /// Frames the first cell of that colour, or none when no cell has it.
    void mark(Rgb color);

signals:
    void picked(pictureboard::Rgb color);

private:
    void pickCell(const TouchEvent& event);

    Frame* m_frame;
};

}  // namespace pictureboard
