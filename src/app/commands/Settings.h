#pragma once

// The dialogs that change how the board looks and behaves.

namespace pictureboard {

class Board;
class BoardBackground;

void showOptions(Board& board);
void chooseBackground(BoardBackground& background);

}  // namespace pictureboard
