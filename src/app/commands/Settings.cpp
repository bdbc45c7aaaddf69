/*
 * Shows the option panel and the background panel and applies their outcome by signal. Saved
 * options make the board apply its tool mode. A chosen background goes straight to
 * setBackground(), whereas a photo request first runs chooseBackgroundPhoto(), whose resulting
 * address ends in the same method.
 */
#include "app/commands/Settings.h"

#include "board/Board.h"
#include "board/BoardBackground.h"
#include "crop/PhotoRoad.h"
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
    Disposable::connect(panel, &BackgroundPanel::photoRequested, &background, [&background] {
        chooseBackgroundPhoto(&background,
                              [&background](const QString& url) { background.setBackground(url); });
    });
}

}  // namespace pictureboard
