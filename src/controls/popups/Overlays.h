#pragma once

#include "kit/panels/PopUps.h"

// Ways to show a modal pop-up that places itself, over an overlay other than the theme's:
//
//     popUps().show<CropPanel>(cropOverlay(), photo);

namespace pictureboard {

constexpr Rgb kOverlayColor = 0x202020;

/// Keeps touches off the board without darkening it.
inline PopUpOptions animationOverlay()
{
    return PopUpOptions::placed(Skin::color(kOverlayColor, 0));
}

/// All but hides the board.
inline PopUpOptions optionsOverlay()
{
    return PopUpOptions::placed(Skin::color(kOverlayColor, 0.9));
}

/// Hides the board.
inline PopUpOptions cropOverlay()
{
    return PopUpOptions::placed(Skin::color(kOverlayColor));
}

}  // namespace pictureboard
