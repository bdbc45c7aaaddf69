#pragma once

namespace pictureboard {

class Board;
class Container;
class DrawerButton;

/// Plays the tutorial over the board screen, keeping the device awake meanwhile. After the first start's
/// tutorial, however it ends, the menu button asks for attention and a welcome waits on the board.
void startTutorial(Container& screen, Board& board, DrawerButton& drawerButton, bool first);

}  // namespace pictureboard
