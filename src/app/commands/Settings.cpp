#include "app/commands/Settings.h"

#include "board/Board.h"
#include "board/BoardBackground.h"
#include "dialogs/BackgroundPanel.h"
#include "dialogs/OptionPanel.h"
#include "kit/panels/PopUps.h"

namespace pictureboard {

void showOptions(Board& board)
{
    auto* panel = popUps().show<OptionPanel>(PopUpOptions::placed());
    panel->slideIn();
    Disposable::connect(panel, &OptionPanel::saved, &board, &Board::applyToolMode);
}

void chooseBackground(BoardBackground& background)
{
    auto* panel = popUps().showModal<BackgroundPanel>(background.color());
    Disposable::connect(panel, &BackgroundPanel::chosen, &background, &BoardBackground::setBackground);
}

}  // namespace pictureboard
