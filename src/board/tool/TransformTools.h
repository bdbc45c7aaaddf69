#pragma once

#include "elements/Element.h"

namespace pictureboard {

class Board;

enum class ToolMode {
    Buttons,     ///< Corner handles scale and rotate, and a double tap resets.
    Multitouch,  ///< Two fingers scale and rotate.
};

/// The board's selection tool: it selects the element that is touched, and lets the user move and change it.
class TransformTools : public Container {
    Q_OBJECT

public:
    explicit TransformTools(Board& board);

    /// The selected element, or null. One that is disposed is no longer selected.
    Element* target() const { return m_target; }
    /// Selects an element of the board and, unless it is locked, brings it to the top.
    void setTarget(Element* element);

    ToolMode mode() const { return m_mode; }
    void setMode(ToolMode mode);

    /// Call it after changing the target in any way: its lock, its text or its colour. It holds the target
    /// on the board and brings the handles and the guides up to date.
    void invalidate();

signals:
    /// An element was selected, perhaps again, or the selection was cleared.
    void changed();
    /// The user wants to edit the selected text.
    void editRequested();

private:
    Board& m_board;
    Guard<Element> m_target;
    ToolMode m_mode = ToolMode::Buttons;
};

}  // namespace pictureboard
