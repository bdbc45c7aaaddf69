/*
 * Opens one of three catalogue panels modally and, once it reports that it has closed, moves its
 * sample onto the board as a new element. The commands differ only in the panel's type and in what
 * follows the adding.
 */
#include "app/commands/AddFromCatalogue.h"

#include "board/Board.h"
#include "browsers/catalogue/AffirmationMyPanel.h"
#include "browsers/catalogue/AffirmationPanel.h"
#include "browsers/catalogue/SymbolPanel.h"
#include "dialogs/text/TextEditing.h"
#include "elements/TextElement.h"
#include "kit/panels/PopUps.h"

namespace pictureboard {
namespace {

void addPickOf(ElementBrowser* browser, Board& board, std::function<void(Element&)> added = {})
{
    Disposable::connect(
        browser, &ElementBrowser::closed, &board, [browser, &board, added = std::move(added)] {
            // A null element, or an empty `added` as in two of the commands, means that nothing
            // follows.
            if (Element* element = board.addElement(std::move(browser->sample)); element && added)
                added(*element);
        });
}

}  // namespace

void addSymbol(Board& board)
{
    addPickOf(popUps().showModal<SymbolPanel>(), board);
}

void addAffirmation(Board& board)
{
    addPickOf(popUps().showModal<AffirmationPanel>(), board);
}

void addOwnAffirmation(Board& board)
{
    // The unchecked cast holds only while this panel's sample is a TextElement.
    addPickOf(popUps().showModal<AffirmationMyPanel>(), board,
              [&board](Element& text) { openTextEditor(static_cast<TextElement&>(text), board.tools()); });
}

}  // namespace pictureboard
