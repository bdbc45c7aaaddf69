#pragma once

// The commands by which the user's own pictures come onto the board.

namespace pictureboard {

class Board;
class DisplayObject;

/// Opens the browser of own symbols, which leads on to the crop screen and to the web search.
void browseOwnSymbols(Board& board);

/// Opens the drawing screen. The corner menu is hidden for as long as that is there.
void startDrawing(Board& board, DisplayObject& cornerMenu);

}  // namespace pictureboard
