#pragma once

#include "kit/style/Skin.h"

namespace pictureboard {

enum class CardPart { Whole, Top, Bottom };

/// A box of one colour with rounded corners, or its upper or lower end.
Skin cardSkin(Rgb color, CardPart part = CardPart::Whole);

}  // namespace pictureboard
