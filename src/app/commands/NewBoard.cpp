/*
 * Clears the board by first opening no template and then removing its scene elements; the
 * confirming variant runs the same function after consent.
 */
#include "app/commands/NewBoard.h"

#include "board/Board.h"
#include "controls/popups/AlertPanelTwoButtons.h"
#include "data/Loc.h"

namespace pictureboard {

void startNewBoard(Board& board)
{
    Main::openTemplate(std::nullopt);
    board.removeAllFromScene();
}

void confirmNewBoard(Board& board)
{
    confirm(loc("ALERT_NEW_BOARD_TTL"), loc("ALERT_NEW_BOARD_TXT"), &board,
            [&board] { startNewBoard(board); });
}

}  // namespace pictureboard
