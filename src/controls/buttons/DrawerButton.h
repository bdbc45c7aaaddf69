#pragma once

#include "kit/buttons/Button.h"

namespace pictureboard {

/// The button that opens and closes the drawer. Its arrow shows which way the drawer will go.
class DrawerButton : public Button {
    Q_OBJECT

public:
    DrawerButton();

    /// Whether the arrow has been turned from where it starts.
    bool isRotate() const { return m_rotated; }
    /// Turns the arrow the other way, and ends a pulse.
    void rotate();
    /// Draws attention to the button by a short pulse, ten seconds from now.
    void startButtonAnimation();

private:
    void pulse();

    Image* m_arrow;
    bool m_rotated = false;
    int m_beatsLeft = 0;
};

}  // namespace pictureboard
