#pragma once

#include "controls/popups/Dialog.h"

namespace pictureboard {

class Picture;
class Wheel;

/// The wheel of fortune's screen. Copies of the board's pictures alternate on the wheel with unlucky
/// outcomes, and a card beside it gives the verdict of each spin.
class WheelGame : public Dialog {
    Q_OBJECT

public:
    static constexpr int MAX_PAIRS = 6;

    /// There must be a picture. Only the first MAX_PAIRS take part, each with its name as its verdict.
    explicit WheelGame(const std::vector<Picture*>& pictures);

private:
    Wheel* addFramedWheel(int numSectors);
};

}  // namespace pictureboard
