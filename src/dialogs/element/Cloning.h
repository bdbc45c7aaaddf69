#pragma once

namespace pictureboard {

class Board;
class Element;

/// Puts a copy on top of the board, a little to the right of the element and below it. A picture's copy keeps
/// its scale and rotation and is selected once its image has arrived; a text's keeps its effect and its bend.
void cloneOnBoard(const Element& element, Board& board);

}  // namespace pictureboard
