/*
 * Places the clone on the board first, then lets the entry of its kind finish it with the board's
 * tools.
 */
#include "dialogs/element/Cloning.h"

#include "board/Board.h"
#include "board/ElementKinds.h"
#include "data/Main.h"

namespace pictureboard {

void cloneOnBoard(const Element& element, Board& board)
{
    Element& copy = *board.placeElement(element.clone(), element.position() + QPointF(Main::GAP, Main::GAP));
    entryOf(element.kind()).finishCopy(copy, element, board.tools());
}

}  // namespace pictureboard
