/*
 * Builds the board screen and turns menu commands into calls on the board, its background and the
 * helpers around them. The constructor wires the parts and then starts either the tutorial or the
 * daily symbol. From then on commands arrive through run(), while a press of the drawer button
 * leaves as the showMenu signal. Both paths first bring the view back to its plain state.
 */
#include "app/MainPage.h"

#include "app/commands/AddFromCatalogue.h"
#include "app/commands/BackKey.h"
#include "app/commands/ElementActions.h"
#include "app/commands/Information.h"
#include "app/commands/NewBoard.h"
#include "app/commands/Online.h"
#include "app/commands/OwnPictures.h"
#include "app/commands/PlayModes.h"
#include "app/commands/Saving.h"
#include "app/commands/Settings.h"
#include "app/commands/TutorialStart.h"
#include "app/menus/MainMenu.h"
#include "board/Board.h"
#include "board/BoardBackground.h"
#include "board/BoardSnapshot.h"
#include "board/templates/TemplateLoader.h"

namespace pictureboard {

// Members are initialised in the order the class declares them, and later ones use earlier ones:
// the menu needs the board's tools, and the helpers need the board, menu or background. Keep that
// order when adding a member.
MainPage::MainPage()
    : m_background(add<BoardBackground>())
    , m_board(add<Board>())
    , m_menu(add<MainMenu>(m_board->tools()))
    , m_playModes(new PlayModes(*m_board, *m_menu))
    , m_elementActions(new ElementActions(*m_board, *m_menu->optionsButton()))
    , m_loader(new TemplateLoader(*m_board, *m_background))
    , m_snapshot(new BoardSnapshot(*m_board, *m_menu))
{
    connect(m_menu->drawerButton(), &Button::triggered, this, &MainPage::askForDrawer);
    m_board->tools().keepHandlesClearOf(*m_menu->drawerButton());
    m_board->tools().keepHandlesClearOf(*m_menu->optionsButton());
    // The second half of a save: run() only starts the snapshot, and the dialog opens once the
    // picture's address arrives here.
    connect(m_snapshot, &BoardSnapshot::taken, this,
            [this](const QString& imageUrl) { showSaveDialog(*m_board, imageUrl); });
    answerBackKey(*this);
    // With STARTS_APP at 1 or less the tutorial runs as a first start; from 2 on the daily symbol
    // is offered instead.
    if (Main::STARTS_APP > 1)
        offerDailySymbol(*m_board, *m_loader);
    else
        startTutorial(true);
}

void MainPage::run(MenuCommand command)
{
    // The drawer may have been opened by a drag, without the menu button.
    resetView();
    // There is no default, so a value without a case does no more than reset the view.
    switch (command) {
    case MenuCommand::Templates:
        return chooseTemplate(*m_loader);
    case MenuCommand::WebContent:
        return browseWebContent(*m_board, *m_loader);
    case MenuCommand::ClearBoard:
        return confirmNewBoard(*m_board);
    case MenuCommand::Options:
        return showOptions(*m_board);
    case MenuCommand::Information:
        // Runs only if the information screen calls it back. The board is renewed before the
        // tutorial starts over it, and false marks this as a repeat, not the first start.
        return showInformation(this, [this] {
            startNewBoard(*m_board);
            startTutorial(false);
        });
    case MenuCommand::OwnSymbols:
        return browseOwnSymbols(*m_board);
    case MenuCommand::Drawing:
        return startDrawing(*m_board, *m_menu);
    case MenuCommand::Symbols:
        return addSymbol(*m_board);
    case MenuCommand::Affirmations:
        return addAffirmation(*m_board);
    case MenuCommand::OwnAffirmations:
        return addOwnAffirmation(*m_board);
    case MenuCommand::Background:
        return chooseBackground(*m_background);
    case MenuCommand::Save:
        return m_snapshot->start();
    case MenuCommand::Wheel:
        return m_playModes->startWheel();
    case MenuCommand::Meditation:
        return m_playModes->startMeditation();
    case MenuCommand::SkyGame:
        return m_playModes->startSkyGame();
    }
}

void MainPage::startTutorial(bool first)
{
    // The namespace must be spelled out, as the member of the same name hides the free function.
    pictureboard::startTutorial(*this, *m_board, *m_menu->drawerButton(), first);
}

void MainPage::askForDrawer()
{
    resetView();
    // Set before the signal, so that a directly connected slot finds the menu already in its open
    // state.
    m_menu->showDrawerState(true);
    emit showMenu();
}

void MainPage::resetView()
{
    m_elementActions->closeCallout();
    m_board->zoom().reset();
}

}  // namespace pictureboard
