#pragma once

#include "theme/BaseTheme.h"

namespace pictureboard {

/// The application's style sheet: the base looks and the named styles. It is in force while it lives.
///
///     column->add<Label>(loc("MUSIC"), MyTheme::MIDDLE_LABEL);
class MyTheme : public BaseTheme {
public:
    explicit MyTheme(SkinAtlas skins);

    // Labels.
    static constexpr auto SMALL_LABEL = "small-label";
    static constexpr auto MIDDLE_LABEL = "middle-label";
    static constexpr auto BIG_LABEL = "big-label";
    static constexpr auto PRELOADER_LABEL = "preloader-label";
    static constexpr auto PROGRESS_LABEL = "progress-label";
    static constexpr auto NOTIF_LABEL = "notif-label";
    static constexpr auto ADV_TITLE = "adv-title";
    static constexpr auto ADV_DESC = "adv-desc";
    static constexpr auto WEB_TITLE = "web-title";
    static constexpr auto WEB_DESC = "web-desc";

    // Buttons.
    static constexpr auto BUTTON_1 = "button-1";
    static constexpr auto BUTTON_2 = "button-2";
    static constexpr auto BUTTON_3 = "button-3";
    static constexpr auto PAGE_BUTTON = "page-button";

    // A header, a text input and a check box.
    static constexpr auto HEADER = "header";
    static constexpr auto HEADER_TEXTINPUT = "header-textinput";
    static constexpr auto SAVE_CHECK = "save-check";

    // Lists.
    static constexpr auto BG_LIST = "bg-list";
    static constexpr auto FONT_LIST = "font-list";
    static constexpr auto MENU_PANEL_0 = "menu-panel-0";
    static constexpr auto MENU_PANEL_1 = "menu-panel-1";
    static constexpr auto MENU_PANEL_2 = "menu-panel-2";

    // Rows of the kind DefaultItemRenderer. The last three take their size from their list.
    static constexpr auto SYMBOL_LIST = "symbol-list";
    static constexpr auto FONT_IR_LIST = "font-ir-list";
    static constexpr auto ADV_LIST = "adv-list";
    static constexpr auto GLOBAL_AFF_LIST = "global-aff-list";
    static constexpr auto MENU_IR_LIST = "menu-ir-list";
    static constexpr auto SHARE_LIST = "share-list";
    static constexpr auto INFO_LIST = "info-list";
    static constexpr auto BG_IR_LIST = "bg-ir-list";
    static constexpr auto TILE_IR_LIST = "tile-ir-list";

    // Rows of a kind of their own, whose kind() is ItemRenderer.
    static constexpr auto MYAFF_LIST = "myaff-list";

private:
    void addLabelRules();
    void addButtonRules();
    void addFormRules();
    void addListRules();
};

}  // namespace pictureboard
