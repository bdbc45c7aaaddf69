/*
 * Builds the drawer around the board page: an accordion with one section for each Menu value, its
 * rows filtered by what the board holds. A pick shuts the drawer and goes to the page's run(). The
 * page is made first, because the menus read its board while they are filled. Only the Act list is
 * filled again at each opening, as the rows of the other two do not depend on the elements.
 */
#include "app/menus/MainDrawer.h"

#include "app/MainPage.h"
#include "app/menus/MainMenu.h"
#include "board/Board.h"
#include "data/Loc.h"
#include "data/Main.h"
#include "display/assets/AssetStore.h"
#include "display/text/TextBlock.h"
#include "kit/panels/Accordion.h"
#include "theme/MyTheme.h"

namespace pictureboard {
namespace {

constexpr double kIconSide = 48;

// Indexed by the value of Menu, so the entries must keep the order Open, Add, Act.
constexpr struct MenuStyles {
    const char* header;
    const char* list;
} kMenuStyles[]{
    {MyTheme::BUTTON_1, MyTheme::MENU_PANEL_0},
    {MyTheme::BUTTON_2, MyTheme::MENU_PANEL_1},
    {MyTheme::BUTTON_3, MyTheme::MENU_PANEL_2},
};

double menuWidth()
{
    return 0.3 * Main::STAGE_WIDTH;
}

// On an empty board all four commands named here are withheld, since any_of finds nothing in an
// empty list.
bool isOffered(MenuCommand command, const std::vector<Element*>& elements)
{
    switch (command) {
    case MenuCommand::Save:
        return !elements.empty();
    case MenuCommand::Wheel:
        return std::ranges::any_of(elements, &Element::isLegalForWheel);
    case MenuCommand::Meditation:
    case MenuCommand::SkyGame:
        return std::ranges::any_of(elements, &Element::isLegalForAnimation);
    default:
        return true;
    }
}

std::vector<MenuItem> offeredItems(Menu menu, const Board& board)
{
    std::vector<MenuItem> items = menuItems();
    // The scene's elements are fetched once, in the capture, and not again for each row.
    std::erase_if(items, [menu, elements = board.sceneElements()](const MenuItem& item) {
        return item.menu != menu || !isOffered(item.command, elements);
    });
    return items;
}

double labelWidth()
{
    return menuWidth() - Main::SIZE_SYMBOL;
}

/// Of the label that wraps onto the most lines, in any of the three menus.
double tallestLabel(const TextFormat& format)
{
    double tallest = 0;
    // The rows of all menus are measured, whether offered now or not, so the height stays the same
    // when the Act list is refilled.
    for (const MenuItem& item : menuItems())
        tallest = std::max(tallest, TextBlock(item.text, format, labelWidth()).size().height());
    return tallest;
}

void setUpRow(DefaultItemRenderer& row)
{
    row.icon()->setSize(QSizeF(kIconSide, kIconSide) * Main::APP_SCALE);
    // Every label has the room of the tallest, so that all rows of the drawer are of one height.
    Label& label = *row.label();
    label.setWidth(labelWidth());
    label.setHeight(tallestLabel(label.format()));
}

void showItem(DefaultItemRenderer& row, const MenuItem& item)
{
    row.setText(item.text);
    row.setIcon(assets().texture(item.icon));
}

}  // namespace

MainDrawer::MainDrawer()
    : m_page(setContent<MainPage>())
{
    setSize(Main::stageSize());
    auto* accordion = setMenu<Accordion>();
    accordion->setWidth(menuWidth());
    addMenu(*accordion, Menu::Open);
    addMenu(*accordion, Menu::Add);
    m_actions = addMenu(*accordion, Menu::Act);
    // The notice goes into the same container as the list, because refreshActions() shows one in
    // place of the other.
    m_noActions = m_actions->parentContainer()->add<Label>(loc("NO_ACTION"), MyTheme::SMALL_LABEL);
    m_noActions->setPadding(0.01 * Main::STAGE_WIDTH);

    connect(m_page, &MainPage::showMenu, this, &Drawer::toggle);
    connect(this, &Drawer::opening, this, &MainDrawer::refreshActions);
    connect(this, &Drawer::opened, this, [this] { m_page->menu().showDrawerState(true); });
    connect(this, &Drawer::closed, this, [this] { m_page->menu().showDrawerState(false); });
}

List<MenuItem>* MainDrawer::addMenu(Accordion& accordion, Menu menu)
{
    const MenuStyles& styles = kMenuStyles[int(menu)];
    LayoutGroup* section = accordion.addSection(menuTitle(menu), styles.header, assets().texture("arrow"));
    auto* list = section->add<List<MenuItem>>(Column{.horizontal = Align::Fill}, showItem);
    list->setStyleName(styles.list);
    list->setRowStyleName(MyTheme::MENU_IR_LIST);
    list->setWidth(menuWidth());
    list->setRowSetUp(setUpRow);
    list->setItems(offeredItems(menu, m_page->board()));
    list->onPicked(this, [this, list](const MenuItem& item) {
        // A pick is a command and not a lasting choice, so no row stays selected.
        list->setSelectedIndex(-1);
        // A second tap, while the drawer slides shut, is no second command.
        if (!isOpen())
            return;
        setOpen(false);
        m_page->run(item.command);
    });
    return list;
}

void MainDrawer::refreshActions()
{
    m_actions->setItems(offeredItems(Menu::Act, m_page->board()));
    // The count is read after the refill, so exactly one of list and notice is visible.
    m_actions->setVisible(m_actions->count() > 0);
    m_noActions->setVisible(m_actions->count() == 0);
}

}  // namespace pictureboard
