#pragma once

#include "display/Container.h"
#include "kit/Control.h"

namespace pictureboard {

/// Adds a control that measures a size, and so leaves its sizing to the layout.
template <std::derived_from<Control> T = Control, typename... Arguments>
T* addBox(Container& parent, QSizeF size, Arguments&&... arguments)
{
    T* box = parent.add<T>(std::forward<Arguments>(arguments)...);
    box->setMinSize(size);
    return box;
}

/// Adds a control with a place and a size of its own.
template <std::derived_from<Control> T, typename... Arguments>
T* addAt(Container& parent, const QRectF& rect, Arguments&&... arguments)
{
    T* control = parent.add<T>(std::forward<Arguments>(arguments)...);
    control->setPosition(rect.topLeft());
    control->setSize(rect.size());
    return control;
}

}  // namespace pictureboard
