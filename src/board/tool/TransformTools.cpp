#include "board/tool/TransformTools.h"

#include "board/Board.h"

namespace pictureboard {

TransformTools::TransformTools(Board& board)
    : m_board(board)
{
    connect(&board, &Board::touched, this, [this](const TouchEvent& event) {
        if (const Touch* touch = event.touchOn(&m_board, TouchPhase::Began))
            setTarget(qobject_cast<Element*>(touch->target.get()));
    });
    invalidate();
}

void TransformTools::setTarget(Element* element)
{
    if (!element && !m_target)
        return;
    m_target = element;
    if (element && !element->isBlocked)
        m_board.setChildIndex(element, kTop);
    invalidate();
    emit changed();
}

void TransformTools::setMode(ToolMode mode)
{
    m_mode = mode;
    invalidate();
}

void TransformTools::invalidate()
{
    setVisible(m_target);
}

}  // namespace pictureboard
