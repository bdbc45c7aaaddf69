#pragma once

#include "elements/Element.h"

// What a touch on one of the handles that are dragged does to the selected element, when it moves or ends.

namespace pictureboard {

void dragStretchHandle(Element& element, const Touch& touch);
void dragEnlargeHandle(Element& element, const Touch& touch);
void dragRotateHandle(Element& element, const Touch& touch);
void dragArcHandle(Element& element, const Touch& touch);

}  // namespace pictureboard
