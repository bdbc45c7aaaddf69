#include "app/menus/MainMenu.h"

#include "board/tool/TransformTools.h"
#include "data/Main.h"

namespace pictureboard {

MainMenu::MainMenu(const TransformTools& tools)
    : LayoutGroup(Column{.gap = Main::GAP})
{
    setPosition(QPointF(Main::GAP, Main::GAP).toPoint());
    m_optBut->setEnabled(false);
    connect(&tools, &TransformTools::changed, this, [this, &tools] { m_optBut->setEnabled(tools.target()); });
}

void MainMenu::showDrawerState(bool open)
{
    if (m_menuBut->isRotate() != open)
        m_menuBut->rotate();
}

}  // namespace pictureboard
