#pragma once

#include "board/tool/ElementGestures.h"

namespace pictureboard {

class Board;
class LockOutline;
class ToolHandles;
class TransformAlignLine;

/// The board's selection tool: it selects the element that is touched, and lets the user move and change it.
class TransformTools : public Container {
    Q_OBJECT

public:
    explicit TransformTools(Board& board);

    /// The selected element, or null. One that is disposed is no longer selected.
    Element* target() const { return m_target; }
    /// Selects an element of the board and, unless it is locked, brings it to the top.
    void setTarget(Element* element);

    void setMode(ToolMode mode);

    /// Call it after changing the target in any way: its lock, its text or its colour. It holds the target
    /// on the board and brings the handles and the guides up to date.
    void invalidate();

    const ToolHandles& handles() const { return *m_handles; }
    /// The handles' touch areas keep clear of the object, a corner button above the board.
    void keepHandlesClearOf(const DisplayObject& cover);

signals:
    /// An element was selected, perhaps again, or the selection was cleared.
    void changed();
    /// The user wants to edit the selected text.
    void editRequested();

private:
    void connectHandles();
    void onDrag(DisplayObject* handle, void (*drag)(Element&, const Touch&));
    void onRelease(DisplayObject* handle, std::function<void()> action);
    void followBoardTouch(const TouchEvent& event);
    void select(Element& element);

    Board& m_board;
    LockOutline* m_lockOutline;
    TransformAlignLine* m_vAlignLine;
    TransformAlignLine* m_hAlignLine;
    ToolHandles* m_handles;
    ElementGestures m_gestures;
    Guard<Element> m_target;
    ToolMode m_mode = ToolMode::Buttons;
};

}  // namespace pictureboard
