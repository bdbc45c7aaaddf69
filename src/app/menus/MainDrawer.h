#pragma once

#include "app/menus/MenuCommand.h"
#include "kit/lists/List.h"
#include "kit/panels/Drawer.h"

namespace pictureboard {

class Accordion;
class MainPage;

/// The drawer from which every command starts: three menus beside the board screen.
class MainDrawer : public Drawer {
    Q_OBJECT

public:
    MainDrawer();

    MainPage& page() const { return *m_page; }

private:
    List<MenuItem>* addMenu(Accordion& accordion, Menu menu);
    /// Offers only what can be done with the board as it is.
    void refreshActions();

    MainPage* m_page;
    List<MenuItem>* m_actions;
    Label* m_noActions;
};

}  // namespace pictureboard
