#pragma once

namespace pictureboard {

/// How what is drawn combines with what is there.
enum class BlendMode {
    Normal,
    None,          ///< Replaces it.
    Add,           ///< Brightens it.
    Erase,         ///< Multiplies it by one minus the source's alpha.
    MaskInverted,  ///< Multiplies it by the source's alpha.
};

}  // namespace pictureboard
