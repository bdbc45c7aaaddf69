#pragma once

#include "elements/Element.h"

// The copy of an element that floats over the darkened board while its effect is chosen.

namespace pictureboard {

/// The scale at which something fits above the effects dialog. It is never enlarged.
double previewScale(QSizeF size, QSizeF stage);

/// Shows a copy, without an effect, as a modal pop-up that glides from the element to the upper half of the
/// stage.
Element* showPreview(const Element& element);

/// Sends the copy back onto the element, fading out.
void returnPreview(Element& avatar, const Element& element);

}  // namespace pictureboard
