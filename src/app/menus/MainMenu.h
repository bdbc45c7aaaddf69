#pragma once

#include "controls/buttons/DrawerButton.h"
#include "controls/buttons/IconButton.h"

namespace pictureboard {

class TransformTools;

/// The two buttons in the board's corner: the drawer's, and that of the selected element's options.
class MainMenu : public LayoutGroup {
    Q_OBJECT

public:
    /// The options button is enabled while the tool has a target.
    explicit MainMenu(const TransformTools& tools);

    DrawerButton* drawerButton() const { return m_drawerButton; }
    IconButton* optionsButton() const { return m_optionsButton; }

    /// Turns the menu button's arrow, unless it already stands as it should.
    void showDrawerState(bool open);

private:
    DrawerButton* m_drawerButton = add<DrawerButton>();
    IconButton* m_optionsButton = add<IconButton>("btn_opt");
};

}  // namespace pictureboard
