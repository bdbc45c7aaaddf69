/*
 * Connects the panel of own symbols and the drawing panel to the board. A picked address becomes a
 * Picture, a photo goes to the crop step, a search request hands over to searchWebImages(), and a
 * finished drawing is moved in as a child. While the drawing panel is there, the corner menu and
 * the tools are hidden.
 */
#include "app/commands/OwnPictures.h"

#include "app/commands/Online.h"
#include "board/Board.h"
#include "browsers/own/UserSymbolPanel.h"
#include "controls/popups/Overlays.h"
#include "crop/PhotoRoad.h"
#include "drawing/DrawPanel.h"

namespace pictureboard {

void browseOwnSymbols(Board& board)
{
    auto* panel = popUps().showModal<UserSymbolPanel>();
    Disposable::connect(panel, &UserSymbolPanel::closed, &board,
                        [&board](const QString& url) { board.addElement(std::make_unique<Picture>(url)); });
    Disposable::connect(panel, &UserSymbolPanel::photoChosen, &board,
                        [&board](const QImage& photo) { cropOntoBoard(photo, board); });
    Disposable::connect(panel, &UserSymbolPanel::searchRequested, &board,
                        [&board] { searchWebImages(board); });
}

void startDrawing(Board& board, DisplayObject& cornerMenu)
{
    // The selection stays, but its handles and guides would show through the strokes.
    cornerMenu.setVisible(false);
    board.tools().setAlpha(0);
    auto* panel = popUps().show<DrawPanel>(animationOverlay());
    // Both restorations hang on the panel's disposal and not on `closed`, so they do not depend on
    // a drawing being handed over.
    Disposable::connect(panel, &Disposable::disposing, &cornerMenu,
                        [&cornerMenu] { cornerMenu.setVisible(true); });
    Disposable::connect(panel, &Disposable::disposing, &board, [&board] { board.tools().setAlpha(1); });
    Disposable::connect(panel, &DrawPanel::closed, &board, [panel, &board] {
        if (panel->result)
            board.addChild(std::move(panel->result));
    });
}

}  // namespace pictureboard
