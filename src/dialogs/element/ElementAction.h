#pragma once

#include "data/records/ElementRow.h"

namespace pictureboard {

/// What the options callout can do with the selected element.
enum class ElementAction { Edit, Clone, Effects, Lock, MirrorHor, MirrorVer };

/// In the order of their buttons.
QList<ElementAction> actionsFor(ElementKind kind);

}  // namespace pictureboard
