/*
 * Checks the buttons, switches, sliders and page dots by touching them on a test stage. Controls
 * get a fixed place through addAt(), which lets a test touch exact pixels, or just a minimum size
 * through addBox() where a layout is to place them. Signal spies count what a control reports,
 * which tells the user's changes from those made by code.
 */
#include "Boxes.h"
#include "kit/buttons/RadioGroup.h"
#include "kit/buttons/ToggleSwitch.h"
#include "kit/ranges/PageIndicator.h"
#include "kit/ranges/Slider.h"
#include "support/display/TestStage.h"

namespace pictureboard {
namespace {

class Buttons : public testing::Test, public TestStage {};

TEST_F(Buttons, TriggerOnlyWhenEnabledAndTheTouchEndsOnThem)
{
    auto* button = addAt<Button>(stage(), {100, 100, 50, 50});
    button->setSkins({.up = Skin::color(0x00FF00), .down = Skin::color(0xFF0000)});
    const QSignalSpy triggered(button, &Button::triggered);

    press({120, 120});
    EXPECT_EQ(pixel({120, 120}), 0xFF0000);
    move({300, 120});
    EXPECT_EQ(pixel({120, 120}), 0x00FF00);
    release();

    press({120, 120});
    // Disabled while the finger is still down, so the release must not trigger it either.
    button->setEnabled(false);
    release();
    tap(button);
    EXPECT_EQ(triggered.size(), 0);

    button->setEnabled(true);
    // The button disposes of itself within its own signal, and the tap has to get through that.
    QObject::connect(button, &Button::triggered, button, &Disposable::dispose);
    tap(button);
    EXPECT_EQ(triggered.size(), 1);
}

TEST_F(Buttons, AnEnlargedTouchAreaNeverTakesFromANearerButton)
{
    auto* row = stage().add<LayoutGroup>(Row{.gap = 10});
    auto* first = addBox<Button>(*row->add<LayoutGroup>(), {20, 20});
    auto* second = addBox<Button>(*row->add<LayoutGroup>(), {20, 20});
    for (Button* button : {first, second})
        button->setMinTouchSize({100, 100});

    // The buttons span x 0 to 20 and 30 to 50, so their enlarged areas overlap and 25 is the
    // middle: 23 goes to the first, 27 to the second. Around a centre at y 10, 100 pixels reach
    // down to 60, so y 70 hits the stage.
    EXPECT_EQ(stage().hitTest({15, 10}), first);
    EXPECT_EQ(stage().hitTest({23, 40}), first);
    EXPECT_EQ(stage().hitTest({27, 40}), second);
    EXPECT_EQ(stage().hitTest({27, 70}), &stage());
}

TEST_F(Buttons, ARadioGroupReportsTheUsersChangesOnly)
{
    auto* group = stage().add<RadioGroup>(QStringList{"a", "b", "c"}, Row{.gap = 10});
    const QSignalSpy changed(group, &RadioGroup::changed);
    group->setSelectedIndex(1);
    settle();
    tap(group->radio(2));
    tap(group->radio(2));
    // Neither setSelectedIndex() nor the second tap on the chosen radio is reported.
    EXPECT_EQ(changed.size(), 1);
    EXPECT_FALSE(group->radio(1)->isSelected());
    EXPECT_TRUE(group->radio(2)->isSelected());
}

TEST_F(Buttons, ASwitchFlipsOnATapAndFollowsADrag)
{
    auto* toggle = addAt<ToggleSwitch>(stage(), {0, 0, 100, 40});
    tap(toggle);
    advance(1);
    EXPECT_TRUE(toggle->isSelected());
    // A drag to the side that is already on changes nothing, whereas a tap would have flipped the
    // switch.
    drag({20, 20}, {90, 20});
    EXPECT_TRUE(toggle->isSelected());
    drag({90, 20}, {5, 20});
    EXPECT_FALSE(toggle->isSelected());
}

TEST(SliderRange, StepsCountFromTheMinimum)
{
    const struct {
        SliderRange range;
        double value;
        double nearest;
    } cases[] = {
        {{1, 8, 1}, 12, 8},        {{1, 8, 1}, -3, 1},        {{-1, 1, 0.1}, 0.31, 0.3},
        {{12.5, 20, 2}, 15, 14.5}, {{12.5, 20, 2}, 19.9, 20}, {{0.01, 0.1, 0.005}, 0.066, 0.065},
        {{0, 1}, 0.123, 0.123},
    };
    for (const auto& [range, value, nearest] : cases)
        EXPECT_EQ(range.nearest(value), nearest);
}

TEST_F(Buttons, ASliderKeepsItsGripAndJumpsToATouchOnTheTrack)
{
    auto* slider = addAt<Slider>(stage(), {0, 0, 140, 40}, SliderRange{0, 100, 1}, 50);
    slider->setSkins({.thumb = {Skin::color(kBlack).sized({40, 40})}});
    const QSignalSpy released(slider, &Slider::released);
    // A thumb 40 wide on a track of 140 leaves 100 pixels for 100 units. At 50 it covers 50 to 90,
    // so 85 grips it and 20 pixels to the right give 70, whatever the y.
    drag({85, 20}, {105, 200});
    EXPECT_EQ(slider->value(), 70);
    tap({30, 20});
    // The tap centres the thumb at x 30, and 30 less half a thumb is 10.
    EXPECT_EQ(slider->value(), 10);
    EXPECT_EQ(released.size(), 2);
}

TEST_F(Buttons, APageIndicatorChoosesTheTappedDot)
{
    auto* dots = addAt<PageIndicator>(stage(), {0, 0, 400, 40}, 5);
    dots->setSymbols(Skin::color(kBlack).sized({10, 10}), Skin::color(kBlack).sized({14, 14}));
    tap(dots->dotCenter(3));
    EXPECT_EQ(dots->selectedIndex(), 3);
    tap({399, 20});
    // A tap at the far edge, beyond the last dot, still chooses the last index, 4 of 0 to 4.
    EXPECT_EQ(dots->selectedIndex(), 4);
}

}  // namespace
}  // namespace pictureboard
