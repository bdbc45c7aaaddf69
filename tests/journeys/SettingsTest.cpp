/*
 * Journeys that change a setting through the options or background pop-up and then read the
 * settings held in Main. The options test runs the same changes twice, first cancelled and then
 * saved, so that only the second round may leave a trace. The first two tests also restart the
 * application, which shows that a value was stored and not merely kept in memory.
 */
#include "controls/color/Palette.h"
#include "data/records/BackgroundValue.h"
#include "elements/Picture.h"
#include "kit/buttons/ToggleSwitch.h"
#include "kit/lists/List.h"
#include "kit/ranges/Slider.h"
#include "support/app/Journey.h"

namespace pictureboard {
namespace {

/// Flips every switch of the options screen and drags the speed to its end.
void changeEveryOption(Journey& app)
{
    app.pick(MenuCommand::Options);
    for (const ToggleSwitch* toggle : findAll<ToggleSwitch>())
        app.tap(toggle);
    const auto* speed = find<Slider>();
    app.drag(speed->localToGlobal(speed->thumbRect().center()), {1270, 400});
}

auto options()
{
    return std::tuple(Main::MULTITOUCH, Main::GUARDLINE, Main::MUSIC, Main::ANIM_SPEED);
}

TEST(Settings, OptionsCountOnlyOnceTheyAreSaved)
{
    Journey app;
    const auto before = options();
    // A reminder is already waiting, so that cancelling can be seen to leave it and saving to
    // remove it.
    app.device.postReminder({.code = "NOTIFICATION_CODE_001"});

    changeEveryOption(app);
    app.tapIcon("btn_cancel");
    app.waitForSlide();
    EXPECT_EQ(app.topPopUp(), nullptr);
    EXPECT_EQ(options(), before);
    EXPECT_EQ(app.device.reminders.size(), 1);

    // Cancelling dropped the first round, so these taps start again from the old values and do not
    // flip the switches back.
    changeEveryOption(app);
    app.tapText(loc("SAVE"));
    EXPECT_TRUE(app.device.reminders.isEmpty());

    // The gestures work at once.
    app.waitForSlide();
    const Element* picture = app.board().placeElement(std::make_unique<Picture>("01_00"), {640, 400});
    app.tap(picture);
    // The fingers go from 40 to 120 apart, a factor of three, so a scale above 2 leaves some
    // margin.
    app.pinch({620, 400, 580, 400}, {660, 400, 700, 400});
    EXPECT_GT(picture->scaleX(), 2);

    app.restart();
    EXPECT_EQ(options(), std::tuple(true, false, false, 8));
    // StartTest sees the reminder come between 119 and 121 seconds after a start, so 121 is late
    // enough to show that none comes.
    app.advance(121);
    EXPECT_TRUE(app.device.reminders.isEmpty());
    app.pick(MenuCommand::Options);
    std::vector<bool> switches;
    for (const ToggleSwitch* toggle : findAll<ToggleSwitch>())
        switches.push_back(toggle->isSelected());
    EXPECT_THAT(switches, testing::ElementsAre(true, false, true, false));
}

TEST(Settings, TheLastPictureAndPatternCanBeChosenAndSurviveARestart)
{
    Journey app({.size = {800, 480}});
    for (const auto& [strip, value] : {std::pair(0, "21.jpg"), {1, "st_21"}}) {
        const QImage before = app.screenshot();
        app.pick(MenuCommand::Background);
        ListBase* list = findAll<ListBase>(app.topPopUp()).at(strip);
        ASSERT_NE(list->rendererAt(2), nullptr);
        EXPECT_EQ(list->rendererAt(2)->height(), list->height());
        // The third cell begins at least two list heights in, so cells are no narrower than high:
        // at a height of 100, x is 200 or more.
        EXPECT_GE(list->rendererAt(2)->x(), 2 * list->height());
        list->scrollTo(list->maxScrollPosition());
        app.settle();
        app.tap(list->rendererAt(list->count() - 1));
        EXPECT_EQ(Main::BG, value);

        app.waitForSlide();
        const QImage chosen = app.screenshot();
        EXPECT_GT(differingShare(before, chosen), 0.5);
        app.restart();
        EXPECT_LT(differingShare(app.screenshot(), chosen), 0.001);
    }
}

TEST(Settings, AColourComesFromThePicker)
{
    Journey app;
    app.pick(MenuCommand::Background);
    app.tapIcon("btn_cancel");
    EXPECT_EQ(Main::BG, "9.jpg");

    app.pick(MenuCommand::Background);
    app.tapText(loc("COLOR_BG"));
    const QPointF cell = centerOnStage(find<Palette>()) + QPointF(0, 30);
    const Rgb color = app.pixel(cell);
    // The colour is read before this tap, because the tap closes the picker.
    app.tap(cell);
    EXPECT_EQ(app.topPopUp(), nullptr);
    EXPECT_EQ(Main::BG, colorBackground(color));
    EXPECT_EQ(app.pixel({640, 400}), color);
}

}  // namespace
}  // namespace pictureboard
