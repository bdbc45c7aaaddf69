/*
 * Adds the application's named looks to the defaults of BaseTheme. Tables pair style names with
 * sizes and colours, and the add methods turn their rows into rules that run when a control of
 * that name is styled. Several rules first apply a base look and then override parts of it, so the
 * order of calls within a rule matters.
 */
#include "theme/MyTheme.h"

#include "data/Main.h"
#include "kit/buttons/Check.h"
#include "kit/lists/ListBase.h"
#include "kit/lists/PickerList.h"
#include "kit/panels/Panel.h"
#include "kit/text/TextInput.h"
#include "theme/Metrics.h"
#include "theme/RowStyles.h"
#include "theme/TextFormats.h"

namespace pictureboard {
namespace {

constexpr Rgb kLabelColor = 0x565858;
constexpr Rgb kCheckColor = 0x515151;
constexpr Rgb kPlainHeaderColor = 0xF8F8F8;
constexpr Rgb kFontStripColor = 0x4F5D73;

// The size is a reference to Main's variable, not a copy, so a label gets the value that holds
// when it is styled, although the table is a compile-time constant.
struct LabelStyle {
    const char* name;
    const double& size;
    Rgb color;
    Weight weight;
    Qt::AlignmentFlag alignment = Qt::AlignHCenter;
};

constexpr LabelStyle kLabelStyles[] = {
    {MyTheme::SMALL_LABEL, Main::SMALL_VERY_FONT_SIZE, kLabelColor, Weight::Bold},
    {MyTheme::MIDDLE_LABEL, Main::MIDDLE_FONT_SIZE, kLabelColor, Weight::Regular},
    {MyTheme::BIG_LABEL, Main::BIG_FONT_SIZE, kLabelColor, Weight::Bold},
    {MyTheme::PRELOADER_LABEL, Main::MIDDLE_FONT_SIZE, kWhite, Weight::Bold},
    {MyTheme::PROGRESS_LABEL, Main::MIDDLE_FONT_SIZE, kWhite, Weight::Regular},
    {MyTheme::NOTIF_LABEL, Main::SMALL_VERY_FONT_SIZE, 0x333333, Weight::Regular},
    {MyTheme::ADV_TITLE, Main::MIDDLE_FONT_SIZE, kWhite, Weight::Bold, Qt::AlignLeft},
    {MyTheme::ADV_DESC, Main::SMALL_VERY_FONT_SIZE, kWhite, Weight::Regular, Qt::AlignLeft},
    {MyTheme::WEB_TITLE, Main::SMALL_VERY_FONT_SIZE, 0xFFFF00, Weight::Bold},
    {MyTheme::WEB_DESC, Main::SMALL_VERY_FONT_SIZE, kWhite, Weight::Regular},
};

/// A menu of the drawer has its header and its list in one family of colours.
struct MenuStyle {
    const char* header;
    const char* list;
    ColorFamily colors;
};

// Read twice: addButtonRules() takes the header's name with the menu and header colours,
// addListRules() the list's name with the background colour. A new menu needs only a row here.
constexpr MenuStyle kMenuStyles[] = {
    {MyTheme::BUTTON_1, MyTheme::MENU_PANEL_0, Main::COLORS.pink},
    {MyTheme::BUTTON_2, MyTheme::MENU_PANEL_1, Main::COLORS.green},
    {MyTheme::BUTTON_3, MyTheme::MENU_PANEL_2, Main::COLORS.blue},
};

void stylePlainHeader(Header& header)
{
    // Sizes follow the asset scale alone, so this header stays 66 times the scale even on a low
    // stage, unlike a panel's header.
    const double scale = Main::APP_SCALE;
    header.setHeight(66 * scale);
    header.setPadding(12 * scale);
    header.setGap(6 * scale);
    header.setTitleGap(2 * scale);
    header.setBackground(Skin::color(kPlainHeaderColor));
    header.titleLabel()->setFormat(contentFormat(Main::MIDDLE_FONT_SIZE, kBlack));
}

void stylePanelHeader(Header& header)
{
    const double scale = Main::APP_SCALE;
    // The gap also serves as the vertical padding, and half of it as the title's gap. At scale 2
    // that makes 16 and 8 on a usual stage, 8 and 4 on a low one.
    const double gap = (isLowStage() ? 4 : 8) * scale;
    header.setHeight(Main::HEADER_HEIGHT);
    header.setPadding(symmetricMargins((isLowStage() ? 10 : 12) * scale, gap));
    header.setGap(gap);
    header.setTitleGap(gap / 2);
    header.titleLabel()->setFormat(contentFormat(Main::SMALL_FONT_SIZE, kBlack));
}

}  // namespace

MyTheme::MyTheme(SkinAtlas skins)
    : BaseTheme(std::move(skins))
{
    setRule<Header>(stylePlainHeader);
    setRule<Header>(Panel::kHeaderStyle, stylePanelHeader);
    addLabelRules();
    addButtonRules();
    addFormRules();
    addListRules();
    // The parameter has been moved from and hides the method of the same name, so this-> is needed
    // to reach the atlas that BaseTheme now holds.
    addRowRules(*this, this->skins());
}

void MyTheme::addLabelRules()
{
    for (const LabelStyle& style : kLabelStyles) {
        // Capturing the row by reference is sound because the table has static storage and
        // outlives the loop.
        setRule<Label>(style.name, [&style](Label& label) {
            label.setFormat(interfaceFormat(style.size, style.color, style.weight, style.alignment));
            label.setWordWrap(true);
        });
    }
}

void MyTheme::addButtonRules()
{
    for (const MenuStyle& style : kMenuStyles) {
        setRule<Button>(style.header, [this, &style](Button& button) {
            // Already in pixels of this stage, so it must not go through scaled() again.
            const QSizeF least(Main::HEADER_HEIGHT, Main::HEADER_HEIGHT);
            // Has to come first: the calls after it replace its skins, padding and sizes, and keep
            // its text format and gap.
            styleButton(button);
            button.setSkins({.up = Skin::color(style.colors.menu), .down = Skin::color(style.colors.header)});
            button.setPadding(scaled(symmetricMargins(8, 4)));
            button.setMinSize(least);
            button.setMinTouchSize(least);
        });
    }
    setRule<Button>(PAGE_BUTTON, [this](Button& button) {
        styleButton(button);
        button.setSkins({.up = skins().skin("btn_page"),
                         .down = skins().skin("btn_page_down"),
                         .selected = skins().skin("btn_page_selected")});
    });
}

void MyTheme::addFormRules()
{
    setRule<TextInput>(HEADER_TEXTINPUT, [this](TextInput& input) {
        styleTextInput(input);
        // A tenth of a gap lower than the header, so that the input fits inside it.
        input.setHeight(Main::HEADER_HEIGHT - Main::GAP * 0.1);
        input.setMinSize(scaled(44, 44));
        // The base look's 88 would be taller than the header; scaled(66) is exactly the header's
        // height.
        input.setMinTouchSize(scaled(66, 66));
        input.setPadding(scaled(4));
        input.setFormat(contentFormat(Main::SMALL_FONT_SIZE, VERY_LIGHT_TEXT_COLOR));
    });
    setRule<Check>(SAVE_CHECK, [this](Check& check) {
        styleCheck(check, 8);
        // Replaces the base look's formats, so the text has a bold format of its own; the icons
        // and the touch size stay.
        check.setTextFormats({interfaceFormat(Main::SMALL_VERY_FONT_SIZE, kCheckColor, Weight::Bold)});
    });
    // BaseTheme has already set a rule for pickers without a name. This later one applies the base
    // look itself before it names the row style, so it is complete on its own.
    setRule<PickerList>([this](PickerList& picker) {
        stylePickerList(picker);
        picker.setRowStyleName(SHARE_LIST);
    });
}

void MyTheme::addListRules()
{
    const auto paint = [this](const char* name, Rgb color) {
        // The colour is captured by value, since the rule runs long after paint() has returned.
        setRule<ListBase>(name, [color](ListBase& list) { list.setBackground(Skin::color(color)); });
    };
    paint(FONT_LIST, kFontStripColor);
    for (const MenuStyle& style : kMenuStyles)
        paint(style.list, style.colors.bg);
}

}  // namespace pictureboard
