#pragma once

#include "elements/Element.h"

// Text elements as the affirmation browsers hand them to the board: black, in the first font.

namespace pictureboard {

std::unique_ptr<Element> newStraightText(const QString& text);
std::unique_ptr<Element> newArcText(const QString& text);

}  // namespace pictureboard
