/*
 * Supplies the drawer's titles and rows as plain data. Both functions build their values at each
 * call, so the texts are looked up then and not at program start.
 */
#include "app/menus/MenuCommand.h"

#include "data/Loc.h"

namespace pictureboard {

QString menuTitle(Menu menu)
{
    // Must follow the order of Menu: Menu::Add has the value 1 and so gets M2.
    const QString titles[]{loc("M1"), loc("M2"), loc("M3")};
    return titles[int(menu)];
}

std::vector<MenuItem> menuItems()
{
    using enum MenuCommand;
    // The drawer only filters this list, so the order here is the order of the rows there.
    return {
        {Templates, Menu::Open, "btn_template", loc("M11")},
        {WebContent, Menu::Open, "btn_globe", loc("M12")},
        {ClearBoard, Menu::Open, "btn_cancel", loc("M13")},
        {Options, Menu::Open, "btn_options", loc("M14")},
        {Information, Menu::Open, "btn_info", loc("M16")},
        {Symbols, Menu::Add, "btn_symbol", loc("M21")},
        {OwnSymbols, Menu::Add, "btn_camera", loc("M22")},
        {Affirmations, Menu::Add, "btn_aff", loc("M23")},
        {OwnAffirmations, Menu::Add, "btn_text", loc("M24")},
        {Drawing, Menu::Add, "btn_draw", loc("M25")},
        {Background, Menu::Add, "btn_bg", loc("M26")},
        {Save, Menu::Act, "btn_save", loc("M31")},
        {Wheel, Menu::Act, "btn_wheel", loc("M32")},
        {Meditation, Menu::Act, "btn_trance", loc("M33")},
        {SkyGame, Menu::Act, "btn_cloud", loc("M34")},
    };
}

}  // namespace pictureboard
