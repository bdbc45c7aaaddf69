#pragma once

#include "controls/buttons/MenuButton.h"
#include "controls/buttons/NewMenuButton.h"

namespace pictureboard {

class TransformTools;

/// The two buttons in the board's corner: the drawer's, and that of the selected element's options.
class MainMenu : public LayoutGroup {
    Q_OBJECT

public:
    /// The options button is enabled while the tool has a target.
    explicit MainMenu(const TransformTools& tools);

    MenuButton* menuBut() const { return m_menuBut; }
    NewMenuButton* optBut() const { return m_optBut; }

    /// Turns the menu button's arrow, unless it already stands as it should.
    void showDrawerState(bool open);

private:
    MenuButton* m_menuBut = add<MenuButton>();
    NewMenuButton* m_optBut = add<NewMenuButton>("btn_opt");
};

}  // namespace pictureboard
