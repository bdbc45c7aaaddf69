#pragma once

#include "data/records/TemplateRows.h"
#include "elements/Element.h"
#include "services/site/WebElementItem.h"

// Elements as they are stored and published, and back again.

namespace pictureboard {

class Board;

/// The board's elements, lowest first, with no number cut. A straight text gives its own box, whatever its
/// scale and rotation. A drawing gives the file that the last save wrote, which holds its mirrors too.
QList<WebElementItem> publishedElements(const Board& board);

/// A row of a local template with the position, scale and text sizes that it has on this stage: each axis
/// is stretched by its own factor, so a board made on a stage of other proportions fills this one.
ElementRow stretchedToStage(ElementRow row, const TemplateSample& sample);

/// The element that a record describes, placed as the record says.
std::unique_ptr<Element> buildElement(const WebElementItem& record);

/// Brings an element from outside within the transform tool's reach on a board of this size, by the size that
/// it really has, which may not be the one that came with it: at once, and again from its first scale when a
/// picture or a badge has its image, unless the user has scaled it by then.
void keepWithinReach(Element& element, QSizeF board);

}  // namespace pictureboard
