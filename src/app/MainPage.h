#pragma once

#include "app/menus/MenuCommand.h"
#include "display/Container.h"

namespace pictureboard {

class Board;
class BoardBackground;
class BoardSnapshot;
class ElementActions;
class MainMenu;
class PlayModes;
class TemplateLoader;

/// The board screen: the background, the board and the corner menu. It only wires them together and hands
/// each command to the function or class in commands/ that carries it out.
class MainPage : public Container {
    Q_OBJECT

public:
    MainPage();

    BoardBackground& background() const { return *m_background; }
    Board& board() const { return *m_board; }
    MainMenu& menu() const { return *m_menu; }

    void run(MenuCommand command);
    /// Over everything else on the screen. The first start's tutorial leaves a welcome on the board.
    void startTutorial(bool first);

signals:
    /// The menu button was pressed.
    void showMenu();

private:
    void askForDrawer();
    /// Closes the options callout and ends the zoom.
    void resetView();

    BoardBackground* m_background;
    Board* m_board;
    MainMenu* m_menu;
    PlayModes* m_playModes;
    ElementActions* m_elementActions;
    TemplateLoader* m_loader;
    BoardSnapshot* m_snapshot;
};

}  // namespace pictureboard
