#pragma once

namespace pictureboard {

class Board;

/// Empties the board, which then belongs to no saved template. The background stays.
void startNewBoard(Board& board);

/// The same, if the user agrees.
void confirmNewBoard(Board& board);

}  // namespace pictureboard
