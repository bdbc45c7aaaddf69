/*
 * Connects the options button and the transform tools to one dispatcher, perform(), which looks up
 * the target anew for each action. The callout's menu is built for the kind of the element
 * selected when it opens, and follows later changes of the tools only in its lock state. As the
 * selection may have changed by the time an action arrives, perform() checks the target and its
 * kind again.
 */
#include "app/commands/ElementActions.h"

#include "board/Board.h"
#include "dialogs/element/Cloning.h"
#include "dialogs/element/FiltersPanel.h"
#include "dialogs/element/OptionsMenu.h"
#include "dialogs/text/TextEditing.h"
#include "elements/Picture.h"
#include "kit/buttons/Button.h"
#include "kit/panels/Callout.h"
#include "kit/panels/PopUps.h"

namespace pictureboard {
namespace {

/// Only a picture offers mirroring.
void mirror(Element& element, void (Picture::*flip)())
{
    // The cast gives null for an element of another type, and the call then does nothing.
    if (auto* picture = qobject_cast<Picture*>(&element))
        (picture->*flip)();
}

}  // namespace

ElementActions::ElementActions(Board& board, Button& optionsButton)
    : Disposable(&board)
    , m_board(board)
    , m_optionsButton(optionsButton)
{
    connect(&optionsButton, &Button::triggered, this, &ElementActions::openCallout);
    connect(&board.tools(), &TransformTools::editRequested, this, [this] { perform(ElementAction::Edit); });
}

void ElementActions::closeCallout()
{
    if (m_callout)
        m_callout->dispose();
}

void ElementActions::openCallout()
{
    // An earlier callout goes before m_callout is overwritten, or it could no longer be closed
    // from here.
    closeCallout();
    const TransformTools& tools = m_board.tools();
    if (!tools.target())
        return;

    m_callout = popUps().show<Callout>(PopUpOptions::floating(), &m_optionsButton, Qt::RightEdge);
    auto* menu = m_callout->add<OptionsMenu>(tools.target()->kind());
    connect(menu, &OptionsMenu::chosen, this, &ElementActions::perform);

    const auto showLock = [menu, &tools] { menu->showLock(tools.target() && tools.target()->isBlocked()); };
    // The menu is the context, so the updates end with it. showLock tests the target because a
    // change may have cleared the selection.
    connect(&tools, &TransformTools::changed, menu, showLock);
    // The connection reports only later changes, so the first state is set by hand.
    showLock();
}

void ElementActions::perform(ElementAction action)
{
    TransformTools& tools = m_board.tools();
    Element* element = tools.target();
    if (!element || !offers(element->kind(), action))
        return;

    switch (action) {
    case ElementAction::Edit:
        return popTextPanel(tools);
    case ElementAction::Clone:
        return cloneOnBoard(*element, m_board);
    case ElementAction::Effects:
        return popFiltersPanel(tools);
    case ElementAction::Lock:
        element->setBlocked(!element->isBlocked());
        return tools.invalidate();
    case ElementAction::MirrorHor:
        return mirror(*element, &Picture::flipHor);
    case ElementAction::MirrorVer:
        return mirror(*element, &Picture::flipVer);
    }
}

}  // namespace pictureboard
