#pragma once

#include <QString>

#include <vector>

namespace pictureboard {

/// What a pick in the drawer asks of the board screen.
enum class MenuCommand {
    Templates,
    WebContent,
    ClearBoard,
    Options,
    Information,
    Symbols,
    OwnSymbols,
    Affirmations,
    OwnAffirmations,
    Drawing,
    Background,
    Save,
    Wheel,
    Meditation,
    SkyGame,
};

/// The drawer's menus, from the top.
enum class Menu { Open, Add, Act };

/// A row of a menu.
struct MenuItem {
    MenuCommand command;
    Menu menu;
    QString icon;  ///< The name of a texture.
    QString text;
};

QString menuTitle(Menu menu);

/// The rows of all menus, from the top.
std::vector<MenuItem> menuItems();

}  // namespace pictureboard
