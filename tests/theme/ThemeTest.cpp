/*
 * Checks what the theme gives to real controls on a test screen: sizes for several stages, button
 * colours read from drawn pixels, tile sizes, and the press effect of a symbol tile. Layout and
 * timed effects take hold only after settle() or advance(), so the tests call these before reading
 * results. The last test uses no screen and reads the skin atlas from a folder that lacks it.
 */
#include "display/assets/AssetStore.h"
#include "kit/lists/List.h"
#include "kit/panels/Panel.h"
#include "kit/ranges/Slider.h"
#include "kit/text/TextInput.h"
#include "platform/Storage.h"
#include "support/controls/TestScreen.h"

namespace pictureboard {
namespace {

TEST(Theme, MetricsFollowTheStage)
{
    struct Case {
        QSize stage;
        double panelHeader;
        double plainHeader;
        double control;
        double typedText;
    };
    // The first two stages differ by one pixel in height, which pins the limit: at 480 a control
    // is 40 high, at 481 it is 60. The plain header is 66 on both, so only the panel header
    // shrinks. At 2560 by 1600 the values are twice those of the middle cases.
    for (const Case& each : {Case{{800, 480}, 44, 66, 40, 16}, Case{{800, 481}, 66, 66, 60, 24},
                             Case{{1800, 1200}, 66, 66, 60, 24}, Case{{2560, 1600}, 132, 132, 120, 48}}) {
        SCOPED_TRACE(each.stage.height());
        TestScreen screen(each.stage);
        Stage& stage = screen.stage();
        const auto* input = stage.add<TextInput>();

        EXPECT_EQ(stage.add<Panel>()->header()->height(), each.panelHeader);
        EXPECT_EQ(stage.add<Header>()->height(), each.plainHeader);
        EXPECT_EQ(stage.add<Button>("", MyTheme::BUTTON_1)->height(), each.panelHeader);
        EXPECT_EQ(stage.add<Button>()->height(), each.control);
        EXPECT_EQ(stage.add<Slider>()->thumbRect().height(), each.control);
        EXPECT_EQ(input->height(), each.control);
        EXPECT_EQ(input->format().size, each.typedText);
    }
}

TEST(Theme, AHeaderInputIsATenthOfAGapLowerThanTheHeader)
{
    TestScreen screen({1024, 768});
    const auto* input = screen.stage().add<TextInput>("", MyTheme::HEADER_TEXTINPUT);
    // 63.96 has no exact binary form, hence the tolerance; the whole-number margins are compared
    // exactly.
    EXPECT_NEAR(input->height(), 63.96, 1e-9);
    EXPECT_EQ(input->padding(), QMarginsF(4, 4, 4, 4));
}

TEST(Theme, ButtonsShowTheirStates)
{
    struct Case {
        const char* style;
        bool selected;
        Rgb up;
        Rgb pressed;
    };
    TestScreen screen;
    // An unknown style must look like the default one, and a selected button must not change when
    // pressed.
    for (const Case& each : {Case{"", false, 0x4493C8, 0x1D5A8A}, Case{"", true, 0x1D5A8A, 0x1D5A8A},
                             Case{"no-such-style", false, 0x4493C8, 0x1D5A8A},
                             Case{MyTheme::BUTTON_2, false, 0x7BAB34, 0xE1EFCB},
                             Case{MyTheme::PAGE_BUTTON, false, 0x8490A5, 0x4F5D73},
                             Case{MyTheme::PAGE_BUTTON, true, 0x8B5FD6, 0x8B5FD6}}) {
        SCOPED_TRACE(each.style);
        // The caption is empty so that the centre pixel shows the button's skin and not a letter.
        auto* button = screen.stage().add<Button>("", each.style);
        button->setSelected(each.selected);
        EXPECT_EQ(screen.pixel(centerOnStage(button)), each.up);
        screen.press(centerOnStage(button));
        EXPECT_EQ(screen.pixel(centerOnStage(button)), each.pressed);
        screen.release();
        button->dispose();
    }
}

// Leaves the items to the caller. The size of 900 by 300 is what the expected tile sizes are
// worked out from.
List<QString>* addStrip(const char* rowStyle)
{
    auto* list = currentStage().add<List<QString>>(Row{}, [](auto& row, const QString& text) {
        row.setText(text);
        row.icon()->setTexture(assets().texture("star"));
    });
    list->setRowStyleName(rowStyle);
    list->setSize({900, 300});
    return list;
}

TEST(Theme, PictureTilesTakeTheirSizeFromTheirList)
{
    TestScreen screen;
    // From a height of 300 the tiles become 4:3, square, or as wide as the list. Halving the list
    // to 450 by 150 must give 200, 150 and 450 by 150.
    const std::pair<const char*, QSizeF> cases[] = {{MyTheme::BG_IR_LIST, {400, 300}},
                                                    {MyTheme::TILE_IR_LIST, {300, 300}},
                                                    {MyTheme::INFO_LIST, {900, 300}}};
    for (const auto& [style, size] : cases) {
        auto* list = addStrip(style);
        list->setItems({"", ""});
        screen.settle();
        EXPECT_EQ(list->rowAt(0)->size(), size) << style;

        list->setSize(list->size() / 2);
        screen.settle();
        EXPECT_EQ(list->rowAt(0)->size(), size / 2) << style;
    }
}

TEST(Theme, ASymbolTileIsBoldOnlyWhilePressedAndNotAtOnce)
{
    TestScreen screen;
    auto* list = addStrip(MyTheme::SYMBOL_LIST);
    list->setItems({"Sun"});
    screen.settle();
    const Label* label = list->rowAt(0)->label();

    screen.press(centerOnStage(label));
    // Bold must not come with the press itself, only within the next 0.2 seconds; the release ends
    // it at once.
    EXPECT_FALSE(label->format().bold);
    screen.advance(0.2);
    EXPECT_TRUE(label->format().bold);
    screen.release();
    EXPECT_FALSE(label->format().bold);
    EXPECT_EQ(label->format().color, 0x157DFB);
}

TEST(Theme, AMissingAtlasIsNamed)
{
    const TemporaryHome home;
    setApplicationFolder(home.path());
    const auto skins = SkinAtlas::read();
    // Reset before the assertions, because a failed ASSERT leaves the test at once and later tests
    // would inherit the temporary folder.
    setApplicationFolder({});

    ASSERT_FALSE(skins);
    EXPECT_THAT(skins.failure().message.toStdString(), testing::HasSubstr("assets/theme/skins"));
}

}  // namespace
}  // namespace pictureboard
