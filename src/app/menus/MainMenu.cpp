/*
 * Places the two corner buttons and keeps them in step with the tools and the drawer. rotate()
 * takes no wanted state, so showDrawerState() first compares isRotate() with it.
 */
#include "app/menus/MainMenu.h"

#include "board/tool/TransformTools.h"
#include "data/Main.h"

namespace pictureboard {

MainMenu::MainMenu(const TransformTools& tools)
    : LayoutGroup(Column{.gap = Main::GAP})
{
    setPosition(QPointF(Main::GAP, Main::GAP).toPoint());
    m_optionsButton->setEnabled(false);
    connect(&tools, &TransformTools::changed, this,
            [this, &tools] { m_optionsButton->setEnabled(tools.target()); });
}

void MainMenu::showDrawerState(bool open)
{
    if (m_drawerButton->isRotate() != open)
        m_drawerButton->rotate();
}

}  // namespace pictureboard
