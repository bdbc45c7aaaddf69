#pragma once

namespace pictureboard {

/// How the selected element is scaled and rotated. One finger drags it either way.
enum class ToolMode {
    Buttons,     ///< By handles at its corners; a double tap resets it.
    Multitouch,  ///< With two fingers.
};

}  // namespace pictureboard
