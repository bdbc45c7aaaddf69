/*
 * Checks the colour arithmetic, then the swatch together with the picker it opens, and last the
 * picker's layout on several stages. In the fixture a tap on the swatch opens the picker, and the
 * colour it returns arrives through the `completed` signal and is collected in `answers`. The
 * tests compare that list with what the swatch and the preview show. They also check what survives
 * from one opening to the next: the sliders keep their position, but the colour offered is the
 * swatch's own.
 */
#include "controls/color/ColorControl.h"
#include "controls/color/ColorPicker.h"
#include "controls/color/ColorUtil.h"
#include "controls/color/Palette.h"
#include "data/Loc.h"
#include "display/shapes/Frame.h"
#include "kit/panels/PopUps.h"
#include "kit/ranges/Slider.h"
#include "support/controls/TestScreen.h"

namespace pictureboard {
namespace {

using testing::ElementsAre;

TEST(ColorUtil, ConvertsEverySectorAndRoundsDown)
{
    // One hue lies inside each sector of 60 degrees, next to the pure colours. For hue 30 green is
    // 127.5, which becomes 127 or 0x7F; for hue 75 red is 191.25, which becomes 0xBF. With no
    // brightness the hue does not matter.
    const std::pair<Hsb, Rgb> cases[] = {
        {{0, 100, 100}, 0xFF0000},   {{360, 100, 100}, 0xFF0000}, {{30, 100, 100}, 0xFF7F00},
        {{75, 100, 100}, 0xBFFF00},  {{120, 100, 100}, 0x00FF00}, {{135, 100, 100}, 0x00FF3F},
        {{195, 100, 100}, 0x00BFFF}, {{255, 100, 100}, 0x3F00FF}, {{315, 100, 100}, 0xFF00BF},
        {{0, 50, 50}, 0x7F3F3F},     {{200, 0, 0}, kBlack},
    };
    for (const auto& [hsb, color] : cases)
        EXPECT_EQ(ColorUtil::hsb2hex(hsb), color) << hsb.hue;
}

TEST(ColorUtil, ATextShowsInItsColourOrInItsFontsColoursTintedByIt)
{
    const TestScreen screen;
    const std::pair<TextFormat, Rgb> cases[] = {
        {{.font = "Arial", .color = 0x123456}, 0x123456},
        {{.font = "gold", .color = kWhite}, 0xF1C761},  // Halfway from 0xFFF3B0 to 0xE39B12.
        {{.font = "gold", .color = 0xFF0000}, 0xF10000},
        {{.font = "gold", .color = kBlack}, kBlack},
    };
    for (const auto& [format, shown] : cases)
        EXPECT_EQ(ColorUtil::shownColor(format), shown) << qPrintable(format.font) << " " << format.color;
}

struct ColorTest : testing::Test {
    ColorTest()
    {
        swatch->setPosition({100, 100});
        QObject::connect(swatch, &ColorControl::completed, [this](Rgb color) { answers.push_back(color); });
    }

    // Setting the colour adds nothing to `answers`, so that list holds what the picker has
    // returned.
    void open(Rgb color)
    {
        swatch->setColor(color);
        screen.tap(swatch);
    }

    static Quad* cell(int column, int row)
    {
        // The cells are listed column by column, so cell(1, 4) is the one at index kRows + 4.
        return findAll<Quad>(find<Palette>()).at(column * Palette::kRows + row);
    }

    void slideToBrightest()
    {
        const Slider* tone = find<Slider>();
        // The target lies far beyond the slider's end, where the thumb stops at its highest value,
        // 100. The picker then mixes 0xFF0000.
        screen.drag(tone->localToGlobal(tone->thumbRect().center()), {1270, 30});
    }

    TestScreen screen;
    // Built on the stage of `screen`, which therefore has to be declared before it.
    ColorControl* swatch = screen.stage().add<ColorControl>();
    std::vector<Rgb> answers;
};

TEST_F(ColorTest, ATapOnThePaletteRecoloursTheSwatch)
{
    open(0x123456);
    screen.tap(cell(1, 4));

    EXPECT_THAT(answers, ElementsAre(0x1E90FF));
    EXPECT_EQ(screen.pixel(centerOnStage(swatch)), 0x1E90FF);
    EXPECT_EQ(popUps().numChildren(), 0);
}

TEST_F(ColorTest, SaveTakesOnlyWhatWasMixedSinceOpeningAndCancelNothing)
{
    open(0x123456);
    slideToBrightest();
    screen.tap(findText(loc("SAVE")));

    open(0x111111);
    // Nothing was moved since this opening, so Save returns the starting colour and not the red
    // still set on the sliders.
    screen.tap(findText(loc("SAVE")));

    open(0x222222);
    screen.tap(findAll<Slider>().front());
    screen.tap(findIcon("btn_cancel"));

    // Cancel answers too, with the colour that the picker was opened on, even though a slider was
    // touched.
    EXPECT_THAT(answers, ElementsAre(0xFF0000, 0x111111, 0x222222));
}

TEST_F(ColorTest, TheFrameMarksTheFirstCellOfTheStartingColour)
{
    open(0xF8CAD7);
    EXPECT_EQ(find<Frame>()->bounds(), cell(9, 7)->bounds());
    popUps().closeTopLevel();

    // This colour is not in the palette, so there is no cell to frame.
    open(0x123456);
    EXPECT_EQ(find<Frame>(), nullptr);
}

TEST_F(ColorTest, AfterTheBackKeyThePickerServesAnotherSwatchWithItsSlidersKept)
{
    open(0x123456);
    slideToBrightest();
    // Closing from outside gives no answer, and the swatch keeps its colour in spite of the moved
    // slider.
    popUps().closeTopLevel();

    auto* other = screen.stage().add<ColorControl>();
    screen.tap(other);
    EXPECT_EQ(find<Slider>()->value(), 100);
    // A picker still tied to the first swatch would recolour that one and fill `answers`; `other`
    // is not connected to the list.
    screen.tap(cell(0, 0));

    EXPECT_EQ(other->color(), kWhite);
    EXPECT_EQ(swatch->color(), 0x123456);
    EXPECT_THAT(answers, testing::IsEmpty());
}

TEST_F(ColorTest, OpensOnTheSwatchsColourAndNamesWhatItColours)
{
    swatch->setPickerTitle("Shadow color");
    const auto preview = [] { return findAll<Quad>(find<ColorPicker>()->header()->rightItems()).front(); };
    // Black, and again once the sliders have mixed another colour: what shows is what Save gives.
    for (const Rgb color : {kBlack, Rgb(0x1E90FF), kBlack}) {
        open(color);
        ASSERT_NE(findText("Shadow color"), nullptr);
        EXPECT_EQ(screen.pixel(centerOnStage(preview())), color);
        // True in the first round only, before anything has been saved. The later rounds thus open
        // with the sliders at red and must still show their own colour.
        if (answers.empty()) {
            slideToBrightest();
            EXPECT_EQ(screen.pixel(centerOnStage(preview())), 0xFF0000);
        }
        screen.tap(findText(loc("SAVE")));
    }
    EXPECT_THAT(answers, ElementsAre(0xFF0000, 0x1E90FF, kBlack));
}

TEST(ColorPickerLayout, ShowsEveryCellAndItsWholeTitleOnEveryStage)
{
    for (const QSize size :
         {QSize(640, 400), QSize(800, 480), QSize(1280, 800), QSize(2560, 800), QSize(2560, 1600)}) {
        for (const char* locale : {"en", "ru"}) {
            SCOPED_TRACE(QString("%1x%2 %3").arg(size.width()).arg(size.height()).arg(locale).toStdString());
            TestScreen screen(size, locale);
            QString longest;
            for (const char* key : {"COLOR_OF_TEXT", "COLOR_OF_PART", "COLOR_OF_SHADOW", "COLOR_OF_GLOW",
                                    "COLOR_OF_LINE", "COLOR_OF_BG"}) {
                // The titles depend on the locale, so the longest is picked after the screen has
                // set it.
                if (loc(key).size() > longest.size())
                    longest = loc(key);
            }
            const auto* picker = popUps().showModal<ColorPicker>(0xFFD700, longest);
            screen.saveShot("picker");

            EXPECT_TRUE(picker->body()->rect().contains(find<Palette>()->bounds()));
            // The buttons on the right must start beyond the end of the title's side, or the two
            // would overlap.
            EXPECT_GT(picker->header()->rightItems()->x(), picker->header()->leftItems()->bounds().right());
            EXPECT_THAT(shortenedTexts(), testing::IsEmpty());
            EXPECT_THAT(shrunkTexts(), testing::IsEmpty());
            EXPECT_THAT(cutTexts(QRectF({0, 0}, size)), testing::IsEmpty());
        }
    }
}

}  // namespace
}  // namespace pictureboard
