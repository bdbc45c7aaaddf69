#pragma once

#include "board/tool/ToolMode.h"
#include "elements/Element.h"

namespace pictureboard {

/// Drags, pinches and resets an element by the touches that began on it.
class ElementGestures {
public:
    /// Whether it has changed the element.
    bool apply(const TouchEvent& event, Element& element, ToolMode mode);

private:
    bool endsDoubleTap(const Touch& release);

    std::optional<qint64> m_lastTouchTime;  ///< In milliseconds, of the last release on any element.
};

}  // namespace pictureboard
