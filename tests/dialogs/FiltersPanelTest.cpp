/*
 * Drives the effects panel with drags and taps on a simulated screen, then compares the preview,
 * the controls and the picture on the board. Sliders and radio buttons change only the preview's
 * effect; SAVE copies it to the picture, and the other ways out tried here drop it. The fixture
 * aims the board's tools at a picture, because the panel is opened from those tools and edits
 * their target. Plain tests cover the preview's scale and the room below the sliders.
 */
#include "dialogs/element/FiltersPanel.h"

#include "board/Board.h"
#include "data/Loc.h"
#include "data/Main.h"
#include "dialogs/element/EffectPreview.h"
#include "elements/Picture.h"
#include "kit/buttons/RadioGroup.h"
#include "kit/panels/PopUps.h"
#include "kit/ranges/Slider.h"
#include "support/controls/TestScreen.h"

namespace pictureboard {
namespace {

TEST(EffectPreview, ShrinksWhatDoesNotFitAndEnlargesNothing)
{
    // Of a 1000 by 800 room the full width but only 320 of the height counts: 640 high gives 0.5,
    // just as 2000 wide does. The smaller ratio wins, so 4000 by 640 gives 0.25. An empty size
    // gives 1.
    const std::pair<QSizeF, double> cases[] = {
        {{0, 0}, 1}, {{100, 100}, 1}, {{100, 640}, 0.5}, {{2000, 100}, 0.5}, {{4000, 640}, 0.25}};
    for (const auto& [size, scale] : cases)
        EXPECT_DOUBLE_EQ(previewScale(size, {1000, 800}), scale);
}

class Effects : public testing::Test, public TestScreen {
protected:
    // The values index findAll<Slider>(), so they must follow the order in which the panel's
    // sliders are found.
    enum SliderIndex { Size, Saturation, Contrast, Brightness, Hue };

    Effects()
    {
        picture.setPosition({300, 500});
        board.tools().setTarget(&picture);
    }

    void open()
    {
        popFiltersPanel(board.tools());
        advance(0.5);
    }

    void slideToEnd(SliderIndex index)
    {
        // Looked up on each call, since the panel may have been closed and opened again in
        // between.
        const Slider* slider = findAll<Slider>().at(index);
        drag(slider->localToGlobal(slider->thumbRect().center()),
             slider->localToGlobal(slider->rect().topRight()));
    }

    void closeBy(const DisplayObject* button)
    {
        tap(button);
        advance(0.3);
        EXPECT_TRUE(popUps().all().empty());
    }

    // Finds the preview's element among the pop-ups, apart from the picture on the board. Call it
    // only while the panel is open, as the result is dereferenced.
    static Element& avatar() { return *find<Element>(&popUps()); }

    // Must stay declared before the picture, whose initializer uses it.
    Board& board = *stage().add<Board>();
    Picture& picture = *board.add<Picture>("01_00");
};

TEST_F(Effects, EachControlChoosesTheEffectThatItBelongsTo)
{
    open();
    slideToEnd(Size);
    EXPECT_EQ(avatar().effect().filterType, FilterType::DropShadow);
    EXPECT_EQ(find<RadioGroup>()->selectedIndex(), 1);

    slideToEnd(Hue);
    // NONE must not wipe out a colour adjustment in the preview, and the picture is still
    // untouched before SAVE.
    tap(findText(loc("NONE")));
    EXPECT_EQ(avatar().effect().filterType, FilterType::ColorAdjustment);
    EXPECT_EQ(picture.effect(), defaultEffect());

    closeBy(findText(loc("SAVE")));
    // Compared as a whole, so filterSize must be at its default although Size was dragged before
    // Hue.
    EffectSettings adjusted = defaultEffect();
    adjusted.filterType = FilterType::ColorAdjustment;
    adjusted.filterHue = 1;
    EXPECT_EQ(picture.effect(), adjusted);

    open();
    EXPECT_EQ(findAll<Slider>().at(Hue)->value(), 1);
    tap(findText(loc("GLOW")));
    // Size keeps a glow that is already chosen, whereas on a fresh panel it turned on the drop
    // shadow.
    slideToEnd(Size);
    closeBy(findText(loc("SAVE")));
    EXPECT_EQ(picture.effect().filterType, FilterType::Glow);
    EXPECT_EQ(picture.effect().filterSize, Main::GAP);
}

TEST_F(Effects, OnlySaveChangesTheElementAndThePreviewNeverStaysBehind)
{
    open();
    slideToEnd(Size);
    closeBy(findIcon("btn_cancel"));

    open();
    slideToEnd(Size);
    popUps().closeTopLevel();
    EXPECT_TRUE(popUps().all().empty());

    // Waits 0.3 seconds instead of the 0.5 in open(), so SAVE is tapped too early. That tap must
    // do nothing: the panel stays and the effect remains the default.
    popFiltersPanel(board.tools());
    advance(0.3);
    tap(centerOnStage(findText(loc("SAVE"))));
    advance(0.5);
    EXPECT_NE(find<FiltersPanel>(), nullptr);
    EXPECT_EQ(picture.effect(), defaultEffect());

    // Disposing of the edited element must take the open panel with it.
    picture.dispose();
    EXPECT_TRUE(popUps().all().empty());
}

TEST_F(Effects, ThePreviewDrawsWhatEachSliderSays)
{
    // A colour that each adjustment changes, and a margin that a shadow or a glow reaches into.
    constexpr double kMargin = 40;
    board.tools().setTarget(board.add<Picture>(Texture(solidImage({200, 200}, QColor(160, 100, 80)))));
    for (const SliderIndex index : {Size, Saturation, Contrast, Brightness, Hue}) {
        open();
        // Measured once per opening, so both screenshots are cut to the same rectangle; images of
        // different sizes would be unequal whatever the slider did.
        const QRect around =
            avatar().boundsIn(nullptr).adjusted(-kMargin, -kMargin, kMargin, kMargin).toAlignedRect();
        const QImage before = screenshot().copy(around);
        slideToEnd(index);
        EXPECT_NE(screenshot().copy(around), before) << "slider " << index;
        closeBy(findIcon("btn_cancel"));
    }
}

TEST_F(Effects, APhotoThatIsSmallOnTheBoardIsPreviewedAboveTheDialog)
{
    auto* photo = board.add<Picture>(Texture(solidImage({900, 1200}, Qt::red)));
    photo->setScale(0.1);
    photo->setRotation(1);
    board.tools().setTarget(photo);
    open();
    // The photo measures 90 by 120 on the board, but the preview starts from its own 900 by 1200
    // and scales by 320 / 1200, giving 240 by 320. The rotation is dropped too, or the bounds
    // would have another shape.
    EXPECT_EQ(avatar().bounds().toRect(), QRect(520, 40, 240, 320));
}

TEST(EffectsOnEveryStage, TheControlsKeepAGapAboveTheStagesFoot)
{
    for (const QSize size :
         {QSize(800, 480), QSize(1024, 768), QSize(1280, 800), QSize(1920, 1080), QSize(2560, 1600)}) {
        for (const QString& locale : Main::EDITIONS) {
            SCOPED_TRACE(QString("%1 %2").arg(size.width()).arg(locale).toStdString());
            TestScreen screen(size, locale);
            Board& board = *screen.stage().add<Board>();
            board.tools().setTarget(board.add<Picture>("01_00"));
            popFiltersPanel(board.tools());
            screen.advance(0.5);
            double lowest = 0;
            for (const Slider* slider : findAll<Slider>())
                lowest = std::max(lowest, slider->boundsIn(nullptr).bottom());
            EXPECT_LE(lowest, size.height() - Main::GAP);
        }
    }
}

}  // namespace
}  // namespace pictureboard
