/*
 * Builds five pages of styled controls and checks that no text on them had to shrink, for each
 * stage size and each edition. The page functions share one signature, so the test can run them
 * from a table; each fills a page that already has a size, a padding and a column layout, and may
 * override these. They look up their texts and textures when called, so they must run while a
 * TestScreen is alive. Each page is disposed of before the next is built.
 */
#include "controls/buttons/DrawerButton.h"
#include "controls/buttons/TextButton.h"
#include "controls/buttons/TextureIcon.h"
#include "controls/buttons/ToggleButton.h"
#include "controls/color/ColorControl.h"
#include "data/Loc.h"
#include "data/Main.h"
#include "display/assets/AssetStore.h"
#include "kit/buttons/Check.h"
#include "kit/buttons/Radio.h"
#include "kit/buttons/ToggleSwitch.h"
#include "kit/lists/List.h"
#include "kit/lists/PickerList.h"
#include "kit/ranges/PageIndicator.h"
#include "kit/ranges/ProgressBar.h"
#include "kit/ranges/Slider.h"
#include "kit/text/TextInput.h"
#include "support/controls/TestScreen.h"

// Pages of every control and style. Set PICTUREBOARD_SHOTS to a folder to look at them.

namespace pictureboard {
namespace {

// Gives back the new row, not the page, for the caller to fill. Centring keeps controls of
// different heights on one middle line.
LayoutGroup* addLine(LayoutGroup& page)
{
    return page.add<LayoutGroup>(Row{.gap = Main::GAP, .vertical = Align::Center});
}

// Shows controls of one kind side by side in different states, such as plain, selected and
// disabled. A new style or state belongs here if its text is to be checked for shrinking.
void addStandardControls(LayoutGroup& page)
{
    LayoutGroup* line = addLine(page);
    line->add<Button>(loc("SYMBOLS"));
    line->add<Button>(loc("TEMPLATES"))->setSelected(true);
    line->add<Button>(loc("SAVE"))->setEnabled(false);
    line->add<Button>("1", MyTheme::PAGE_BUTTON)->setSelected(true);
    line->add<Button>("12", MyTheme::PAGE_BUTTON);
    line->add<PageIndicator>(4);

    line = addLine(page);
    line->add<Check>(loc("MUSIC"))->setSelected(true);
    line->add<Radio>(loc("SYMBOLS"));
    line->add<Check>(loc("PUBLISH_WEB"), MyTheme::SAVE_CHECK);
    line->add<ToggleSwitch>(true);
    line->add<ToggleSwitch>(false);

    line = addLine(page);
    line->add<Slider>(SliderRange(), 0.4);
    line->add<ProgressBar>()->setValue(0.6);
    line->add<TextInput>(loc("SEARCH"))->setFocus();
    line->add<TextInput>(loc("SEARCH"), MyTheme::HEADER_TEXTINPUT);
}

void addOwnControls(LayoutGroup& page)
{
    LayoutGroup* line = addLine(page);
    line->add<DrawerButton>();
    line->add<IconButton>("btn_draw")->setEnhanced(true);
    line->add<IconButton>("btn_undo")->setEnabled(false);
    line->add<ToggleButton>("btn_lock", "btn_unlock");
    line->add<TextureIcon>("pt_4");
    line->add<ColorControl>()->setColor(0xFF6347);
    line->add<ColorControl>(ColorControl::Size::Natural)->setOverlayVisible(true);
    line->add<TextButton>(loc("SAVE"), TextButtonLook{.icon = "btn_save", .bold = true});
    line->add<TextButton>(loc("SEARCH"),
                          TextButtonLook{.icon = "btn_web", .iconPosition = Qt::TopEdge, .fonts = 0.8});
}

void showControls(LayoutGroup& page)
{
    addStandardControls(page);
    addOwnControls(page);
    LayoutGroup* line = addLine(page);
    for (const char* style :
         {MyTheme::SMALL_LABEL, MyTheme::MIDDLE_LABEL, MyTheme::BIG_LABEL, MyTheme::NOTIF_LABEL})
        line->add<Label>(loc("MUSIC"), style);
    // The background belongs to this line alone, so only the label styles below are drawn on it.
    line = addLine(page);
    line->setBackground(Skin::color(0x4F5D73));
    for (const char* style : {MyTheme::PRELOADER_LABEL, MyTheme::PROGRESS_LABEL, MyTheme::ADV_TITLE,
                              MyTheme::ADV_DESC, MyTheme::WEB_TITLE, MyTheme::WEB_DESC})
        line->add<Label>(loc("MUSIC"), style);
}

// The order of the fields matters, as entries are written as plain braces. Trailing fields may be
// left out and are then empty: {"Hortensia"} alone would give no detail and no icon.
struct Entry {
    QString text;
    QString detail;
    QString icon;
};

void addList(LayoutGroup& group, const Line& line, const char* style, const char* rowStyle,
             const Entry& entry)
{
    // The row is `auto&` because its type comes from the list. An empty icon name gives a blank
    // texture instead of a lookup in the asset store, so entries without a picture work too.
    auto* list = group.add<List<Entry>>(line, [](auto& row, const Entry& shown) {
        row.setText(shown.text);
        row.setDetail(shown.detail);
        row.icon()->setTexture(shown.icon.isEmpty() ? Texture() : assets().texture(shown.icon));
    });
    list->setStyleName(style);
    list->setRowStyleName(rowStyle);
    list->setStretch();
    // Six equal rows with the second one selected show the plain and the selected look of a row in
    // one picture.
    list->setItems(std::vector(6, entry));
    list->setSelectedIndex(1);
}

constexpr Column kRows{.horizontal = Align::Fill};

void showRows(LayoutGroup& page)
{
    // Replaces the column layout and the padding that the test has given the page: the menu and
    // the list stand side by side here and reach the page's edges.
    page.setLayout(Row{.vertical = Align::Fill});
    page.setPadding(0);
    auto* menu = page.add<LayoutGroup>(kRows);
    menu->setWidth(0.3 * Main::STAGE_WIDTH);
    menu->add<Button>(loc("M1"), MyTheme::BUTTON_1);
    menu->add<Button>(loc("M2"), MyTheme::BUTTON_2);
    addList(*menu, kRows, MyTheme::MENU_PANEL_1, MyTheme::MENU_IR_LIST, {loc("MY_AFF_PANEL"), "", "btn_aff"});
    menu->add<Button>(loc("M3"), MyTheme::BUTTON_3);
    addList(page, kRows, MyTheme::BG_LIST, MyTheme::GLOBAL_AFF_LIST, {loc("ALERT_NEW_BOARD_TXT")});
}

void showTiles(LayoutGroup& page)
{
    // The empty style name leaves this list without a named style of its own, while its rows still
    // get theirs. Both lists run sideways, unlike those laid out with `kRows`.
    addList(page, Row(), "", MyTheme::SYMBOL_LIST, {loc("SYMBOLS"), loc("SEARCH_SYMBOLS"), "w_loading"});
    addList(page, Row(), MyTheme::FONT_LIST, MyTheme::FONT_IR_LIST, {"Hortensia", "", "w_loading"});
}

void showLinks(LayoutGroup& page)
{
    // Overrides the full stage width that the test has set, so the texts are checked in a narrower
    // column.
    page.setWidth(0.8 * Main::STAGE_WIDTH);
    page.setPadding(0);
    addList(page, kRows, MyTheme::MENU_PANEL_0, MyTheme::ADV_LIST,
            {loc("SYMBOLS"), loc("ALERT_NEW_BOARD_TXT"), "w_loading"});
}

void showPicker(LayoutGroup& page)
{
    const std::vector<PickerList::Choice> choices(3, {loc("TEMPLATES"), assets().texture("btn_mail")});
    auto* picker = addLine(page)->add<PickerList>(std::make_unique<TextButton>(loc("SAVE")), choices);
    picker->setSelectedIndex(1);
    // Emitting the button's signal by hand takes the place of a click, so the test needs no
    // pointer position.
    emit picker->button()->triggered();
}

TEST(Gallery, NoTextHasToShrinkOnAnyStage)
{
    const std::pair<const char*, void (*)(LayoutGroup&)> pages[] = {{"controls", showControls},
                                                                    {"rows", showRows},
                                                                    {"tiles", showTiles},
                                                                    {"links", showLinks},
                                                                    {"choices", showPicker}};
    for (const QSize size : kStageSizes) {
        for (const QString& locale : Main::EDITIONS) {
            // A new screen for each pair of size and locale, made before any page, since the pages
            // ask for their texts while they are being filled.
            TestScreen screen(size, locale);
            for (const auto& [name, fill] : pages) {
                auto* page =
                    screen.stage().add<LayoutGroup>(Column{.gap = Main::GAP, .horizontal = Align::Fill});
                // Size and padding are set before `fill`, because showRows and showLinks change
                // them. Set afterwards, they would undo those changes.
                page->setSize(size);
                page->setPadding(Main::GAP);
                fill(*page);
                screen.saveShot(name);

                // Comparing the joined texts with an empty string makes a failure print the texts
                // that shrank. EXPECT lets the loop go on, so one run reports every page that
                // fails and each page is still disposed of.
                EXPECT_EQ(shrunkTexts().join('|').toStdString(), "") << name << " at " << size.width();
                page->dispose();
            }
        }
    }
}

}  // namespace
}  // namespace pictureboard
