#pragma once

// The browsers whose pick enters the board as a new element.

namespace pictureboard {

class Board;

void addSymbol(Board& board);
void addAffirmation(Board& board);
/// The text opens in its editor at once.
void addOwnAffirmation(Board& board);

}  // namespace pictureboard
