/*
 * Draws on the drawing panel with simulated fingers and checks the strokes, the two style dialogs
 * and the options they store. open() shows the panel and returns its canvas, and the tests then
 * find buttons and strokes by icon, text or type. Style choices travel from a dialog into the
 * options, from there into storedLineStyle() or storedSprayStyle(), and into the database. Some
 * tests build a TextureLine or SprayLine directly, without the panel, to check edges and stamp
 * positions by number.
 */
#include "controls/buttons/IconButton.h"
#include "controls/color/ColorControl.h"
#include "controls/popups/Overlays.h"
#include "data/Loc.h"
#include "display/time/Random.h"
#include "drawing/DrawCanvas.h"
#include "drawing/DrawPanel.h"
#include "drawing/DrawSettings.h"
#include "drawing/strokes/SprayLine.h"
#include "drawing/strokes/TextureLine.h"
#include "kit/buttons/ToggleSwitch.h"
#include "support/controls/Finding.h"
#include "support/controls/TestScreen.h"
#include "support/data/MainForTests.h"

namespace pictureboard {
namespace {

using testing::ElementsAre;

class Drawing : public testing::Test, public TestScreen {
protected:
    // Settling comes before the search, so that the canvas is found in a panel that has finished
    // opening. The reference is good only while the panel lives.
    DrawCanvas& open()
    {
        popUps().show<DrawPanel>(animationOverlay());
        settle();
        return *find<DrawCanvas>();
    }

    // The half second lets a dialog that the tap opens or closes finish before the next search.
    void tapAndWait(const DisplayObject* object)
    {
        tap(object);
        advance(0.5);
    }

    // Starts on the thumb wherever it is now, and ends at a share of the slider's whole width. The
    // value reached need not equal that share, so tests that need it read it from the slider.
    void dragToShare(const Slider* slider, double share)
    {
        drag(slider->localToGlobal(slider->thumbRect().center()),
             slider->localToGlobal({slider->width() * share, slider->height() / 2}));
    }

    // The cast throws std::bad_cast when the icon found is not an IconButton.
    static IconButton& button(const QString& icon) { return dynamic_cast<IconButton&>(*findIcon(icon)); }
};

TEST_F(Drawing, KeepsPointsThatAreFarEnoughApartAndInsideTheStage)
{
    DrawCanvas& canvas = open();
    tap({300, 300});
    // About 5.7 pixels is too short a way for a stroke, so neither a figure nor a line object may
    // remain.
    drag({300, 300}, {304, 304});
    EXPECT_EQ(canvas.numFigures(), 0);
    EXPECT_EQ(find<TextureLine>(), nullptr);

    press({2, 300});
    // The points 6 and 5 pixels from the last one kept are dropped. (40, 2) is pulled in to y
    // 13.8, and (40, 1) lands on that same spot, so it is dropped as well.
    for (const QPointF point : {QPointF(8, 300), {40, 300}, {45, 300}, {40, 2}, {40, 1}})
        move(point);
    press({600, 600}, 1);
    move({700, 700}, 1);
    release(1);
    release();

    ASSERT_EQ(findAll<TextureLine>().size(), 1U) << "the second finger draws nothing";
    EXPECT_THAT(find<TextureLine>()->points(),
                ElementsAre(QPointF(2, 300), QPointF(40, 300), QPointF(40, 13.8)));
    EXPECT_EQ(canvas.numFigures(), 1);
}

TEST_F(Drawing, UndoTakesTheNewestStrokeAndDeleteTakesAll)
{
    open();
    EXPECT_FALSE(button("btn_undo").isEnabled());
    for (const double y : {100, 200, 300})
        drag({100, y}, {400, y});

    tap(findIcon("btn_undo"));
    // Of the two strokes left, find() gives the newer one, so y 200 shows that the stroke at 300
    // was taken.
    EXPECT_EQ(find<TextureLine>()->points().first(), QPointF(100, 200));
    tap(findIcon("btn_delete"));
    EXPECT_EQ(find<TextureLine>(), nullptr);
    EXPECT_FALSE(button("btn_undo").isEnabled() || button("btn_delete").isEnabled());
}

TEST_F(Drawing, StrokesThatShowNothingGiveNoPicture)
{
    // An invisible picture of the whole stage would take every touch meant for the board under it.
    open();
    drag({100, 100}, {400, 100});
    find<TextureLine>()->setVisible(false);
    auto* panel = find<DrawPanel>();
    // Without this flag the test would pass even if the panel never closed, because the check in
    // the handler would not run.
    bool closed = false;
    QObject::connect(panel, &DrawPanel::closed, [&] {
        closed = true;
        EXPECT_FALSE(panel->result);
    });
    tap(findIcon("btn_save"));
    EXPECT_TRUE(closed);
}

TEST_F(Drawing, ALineIsAsThickAsChosenHasSmoothEdgesAndIsNeverFaded)
{
    stage().setColor(kBlack);
    // 11 pixels around y 100 reach from 94.5 to 105.5. Row 104 is fully covered, row 105 by half,
    // which over black gives half the red, and row 106 not at all. The alpha of 0.5 must leave no
    // trace in row 104.
    auto* line = stage().add<TextureLine>(LineStyle{.color = 0xFF0000, .thickness = 11});
    line->setPoints(QPolygonF{{100, 100}, {200, 100}});
    line->setAlpha(0.5);
    EXPECT_EQ(pixel({150, 104}), 0xFF0000U);
    EXPECT_THAT(pixel({150, 105}), IsNearColor(0x800000, 8));
    EXPECT_EQ(pixel({150, 106}), kBlack);
}

TEST_F(Drawing, StampsCarryTheirSpacingOverAndStackInPairs)
{
    // A density of 0.05 puts a stamp every 1 / 0.05 = 20 pixels. The 10 pixels left over at x 50
    // carry on into the next stretches, so the next stamp is at 60 and not at 70. In each pair the
    // later stamp is put under the earlier, hence 20 before 0 in the list.
    SprayLine line({.textureName = "pt_1", .size = 30, .density = 0.05});
    for (const double x : {0, 50, 55, 90})
        line.addPoint({x, 0});
    std::vector<double> places;
    for (const DisplayObject* stamp : line.childList())
        places.push_back(stamp->x());
    EXPECT_THAT(places, ElementsAre(20, 0, 60, 40, 80));

    // Set before the style, because setStyle() stamps the points already there anew and draws its
    // random numbers then. With 0.25 the stamp turns by a quarter of a circle and is moved by 40 *
    // 0.25 = 10.
    setRandomSource([] { return 0.25; });
    line.setStyle({"pt_1", 65.6, 40, 0, true, true});
    ASSERT_EQ(line.numChildren(), 1) << "no density leaves the first stamp alone";
    const DisplayObject* stamp = line.childList().front();
    EXPECT_LT(length(stamp->position() - QPointF(0, 10)), 1e-6);
    EXPECT_DOUBLE_EQ(stamp->rotation(), kPi / 2);
    EXPECT_NEAR(stamp->width(), 35.6, 1e-6);
}

TEST_F(Drawing, StoredNonsenseNeverMakesStampingEndless)
{
    MainForTests::options().LAST_PATTERN = "btn_save";
    // NaN compares false with everything, so a plain range check can let it through; the infinite
    // and huge values would give an endless spacing or size. The path is 200 pixels long, and
    // fewer than 40 stamps must do.
    for (const double nonsense : {-1.0, qQNaN(), 1e300, qInf()}) {
        MainForTests::options().PAT_SIZE_1 = MainForTests::options().PAT_SIZE_2 =
            MainForTests::options().PAT_SIZE_3 = nonsense;
        SprayLine line(storedSprayStyle());
        line.setPoints(QPolygonF({{0, 0}, {100, 0}, {200, 0}}));
        EXPECT_THAT(line.numChildren(), testing::AllOf(testing::Gt(0), testing::Lt(40)));
        EXPECT_LT(line.height(), Main::STAGE_HEIGHT);
    }
    EXPECT_EQ(storedSprayStyle().textureName, "pt_4");

    // A texture that does not exist and a cap number out of range fall back to defaults too.
    MainForTests::options().LAST_LINE = "tex_gone";
    MainForTests::options().RIGHT_LINE = 7;
    EXPECT_EQ(storedLineStyle().textureName, "tex_1");
    EXPECT_EQ(storedLineStyle().rightType, Cap::Plain);
}

TEST_F(Drawing, TheLineDialogSavesItsLookAndCancelLeavesIt)
{
    DrawCanvas& canvas = open();
    tapAndWait(findIcon("btn_draw"));
    tapAndWait(findIcon("tex_3"));
    // Cancelling must drop the choice of tex_3 made just before.
    tapAndWait(findIcon("btn_cancel"));
    EXPECT_EQ(canvas.lineSample().textureName, "tex_1");

    tapAndWait(findIcon("btn_draw"));
    tapAndWait(findText(loc("PLAIN")));
    tapAndWait(findText(loc("CIRCLE")));
    tapAndWait(find<ToggleSwitch>());
    dragToShare(find<Slider>(), 0.4);
    const double thickness = find<Slider>()->value();
    // Without a fraction here, the check for the truncated value after the restart would prove
    // nothing.
    ASSERT_NE(thickness, std::trunc(thickness));
    tapAndWait(find<ColorControl>());
    tapAndWait(findIcon("btn_cancel"));  // Even then the picker answers with a colour.
    tapAndWait(findText(loc("SAVE")));
    EXPECT_FALSE(canvas.lineSample().isTexture());
    // Before the restart the options still hold the fraction; the database gives back whole
    // numbers only.
    EXPECT_EQ(storedLineStyle().thickness, thickness);

    data.restart();
    const LineStyle stored = storedLineStyle();
    // A line without texture is stored under its colour, written as a decimal number: 16777215 is
    // 0xFFFFFF.
    EXPECT_EQ(Main::LAST_LINE, "16777215");
    EXPECT_EQ(std::tuple(stored.leftType, stored.rightType, stored.repeat, stored.thickness),
              std::tuple(Cap::Circle, Cap::Arrow, true, std::trunc(thickness)));
}

TEST_F(Drawing, ThePatternDialogSwitchesToStampsForGood)
{
    open();
    tapAndWait(findIcon("btn_pattern"));
    tapAndWait(findIcon("pt_2"));
    dragToShare(findAll<Slider>().back(), 0.6);
    tapAndWait(findAll<ToggleSwitch>().front());
    tapAndWait(findText(loc("SAVE")));
    EXPECT_TRUE(button("btn_pattern").isEnhanced() && !button("btn_draw").isEnhanced());
    drag({100, 100}, {400, 100});
    EXPECT_GT(find<SprayLine>()->numChildren(), 10);

    // Read from the table itself, so that it shows what was saved and not what the options hold in
    // memory.
    const QSqlRecord row = queryUserDatabase("SELECT * FROM options").first();
    QStringList stored;
    for (const char* column : {"line_mode", "line_pattern", "size_3_pat", "rotate_pat", "change_size_pat"})
        stored << row.value(column).toString();
    EXPECT_THAT(stored, ElementsAre("spray", "pt_2", "0.065", "0", "1"));
}

}  // namespace
}  // namespace pictureboard
