/*
 * Plays the tutorial on clocks that the tests move by hand, and checks what it shows at given
 * moments and what it leaves on the board. The tutorial starts by itself on a first start, or
 * through startTutorial() on a later one. It ends when its script runs out, when the user breaks
 * it off, or when a picture fails to load. Script times count from a moment that
 * waitForTheScript() records, so that call has to come before advanceTo().
 */
#include "tutorial/Tutorial.h"

#include "app/menus/MainMenu.h"
#include "display/Image.h"
#include "elements/Picture.h"
#include "elements/SimpleTextBox.h"
#include "support/app/Scenes.h"
#include "support/data/MainForTests.h"
#include "tutorial/MaskedSprite.h"

namespace pictureboard {
namespace {

/// Somebody who watches the tutorial, on clocks that start with its script.
class Viewer : public Journey {
public:
    explicit Viewer(const Launch& launch = {.firstStart = true})
        : Journey(launch)
    {
    }

    // Null means that no tutorial is on the page. hasEnded() relies on that, while spot()
    // dereferences the result and so needs a running tutorial.
    Tutorial* tutorial() const
    {
        const auto found = page().childrenOfType<Tutorial>();
        return found.empty() ? nullptr : found.back();
    }
    MaskedSprite* veil() const { return find<MaskedSprite>(); }
    // Spots are numbered from 1, so spot(1) is the child at index 0.
    const DisplayObject* spot(int number) const
    {
        return tutorial()->childrenOfType<NineSliceImage>().at(number - 1);
    }

    /// Waits for the spot pictures: the script begins half a second later.
    void waitForTheScript()
    {
        // The ASSERT macros return without a value, so they need a function that returns void.
        ASSERT_TRUE(tutorial());
        ASSERT_TRUE(advanceUntil([this] { return veil() != nullptr; }));
        advance(0.5);
        // Read after the half second, so that time 0 is the moment the script begins and not the
        // moment the pictures arrived.
        m_scriptStart = frameClock().elapsedTime();
    }
    /// Moves on to a time of the script.
    void advanceTo(double seconds) { advance(seconds - (frameClock().elapsedTime() - m_scriptStart)); }

    /// The welcome that the first start leaves, and nothing else.
    testing::AssertionResult showsTheWelcome()
    {
        const std::vector<Element*> elements = board().sceneElements();
        // Checked first, because the lines below index elements 0 and 1 directly. The order counts
        // too: the text comes before the picture.
        if (elements.size() != 2)
            return testing::AssertionFailure() << elements.size() << " elements";
        const auto* text = dynamic_cast<SimpleTextBox*>(elements[0]);
        const auto* picture = dynamic_cast<Picture*>(elements[1]);
        if (!text || text->text() != loc("TUT0") || text->format().font != "beast" ||
            text->position() != QPointF(640, 240))
            return testing::AssertionFailure() << "no welcome text";
        if (!picture || picture->texName() != "assets/symbols/1x/04/04_00.png" ||
            picture->position() != QPointF(640, 560))
            return testing::AssertionFailure() << "no welcome picture";
        return testing::AssertionSuccess();
    }

    /// Nothing of the tutorial is left, and the device may sleep.
    testing::AssertionResult hasEnded()
    {
        if (tutorial() || !popUps().all().empty())
            return testing::AssertionFailure() << "it still shows";
        if (device.keptAwake)
            return testing::AssertionFailure() << "the device is kept awake";
        return testing::AssertionSuccess();
    }

private:
    // Frame clock time of the script's start, in seconds. advanceTo() subtracts it, so moving from
    // script time 1 to 7.9 advances the clock by 6.9.
    double m_scriptStart = 0;
};

TEST(Tutorial, TheFirstStartPlaysItThroughAndLeavesAWelcome)
{
    Viewer app;
    EXPECT_TRUE(app.device.keptAwake);
    app.waitForTheScript();
    EXPECT_EQ(app.soundCount(), 1);
    EXPECT_EQ(app.veil()->mask(), app.spot(1));

    // The spot finds the girl: around her the board shows clear, elsewhere veiled.
    app.advanceTo(1);
    const QImage girl = app.screenshot();
    // Hides the veil just for this shot. The clock does not move between the two screenshots, so
    // the veil is the one thing that differs.
    const QImage boardAlone = [&] {
        MaskedSprite* veil = app.veil();
        veil->setVisible(false);
        const QImage shot = app.screenshot();
        veil->setVisible(true);
        return shot;
    }();
    const QPoint inHole(640 - 80, 700), veiled(40, 700);
    EXPECT_THAT(girl.pixel(inHole) & kWhite, IsNearColor(boardAlone.pixel(inHole) & kWhite, 2));
    // Under the veil each channel keeps three tenths of its value: a board channel of 200 is
    // expected as 60, give or take 3.
    EXPECT_THAT(girl.pixel(veiled) & kWhite, IsNearColor(qRgb(qRed(boardAlone.pixel(veiled)) * 3 / 10,
                                                              qGreen(boardAlone.pixel(veiled)) * 3 / 10,
                                                              qBlue(boardAlone.pixel(veiled)) * 3 / 10) &
                                                             kWhite,
                                                         3));

    // Each change of spot is bracketed by two times 0.2 s apart, such as spot 1 at 7.9 and spot 2
    // at 8.1. The times must ascend, since advanceTo() moves the clock on by the difference.
    const std::pair<double, int> spots[] = {{7.9, 1},  {8.1, 2},  {25.2, 2}, {25.4, 3}, {27.5, 3},
                                            {27.7, 1}, {43.1, 1}, {43.3, 2}, {48.6, 2}, {48.8, 3}};
    for (const auto& [time, spot] : spots) {
        app.advanceTo(time);
        EXPECT_EQ(app.veil()->mask(), app.spot(spot)) << time;
        // The exact comparison holds because the time is a copy of the same literal in the table.
        if (time == 25.2) {
            EXPECT_EQ(findAll<Image>(app.tutorial()).size(), 3 + 8) << "the persons and the symbols";
        }
        if (time == 43.1) {
            // Due at 43.6, so it has run long before the loop ends at 48.8. The alpha checked
            // after the loop shows that it was not cancelled.
            EXPECT_EQ(findText(loc("TUT11")) != nullptr, true);
            // Somebody else's call, which the tutorial's own clear leaves alone.
            frameClock().delayCall(&app.board(), 0.5, [&app] { app.board().setAlpha(0.5); });
        }
    }
    EXPECT_EQ(app.board().alpha(), 0.5);
    app.board().setAlpha(1);

    app.advanceTo(54.6);
    EXPECT_TRUE(findText(loc("TUT13")));
    EXPECT_TRUE(app.tutorial());
    app.advanceTo(54.8);
    EXPECT_TRUE(app.hasEnded());
    EXPECT_TRUE(app.showsTheWelcome());
    app.advance(1.1);
    EXPECT_EQ(app.soundCount(), 0) << "the music has faded out and stopped";

    // The pulse is due about ten seconds after the end: 1.1 s and 8.6 s have passed without one,
    // and it must then start within another 0.5 s.
    DrawerButton& drawerButton = *app.page().menu().drawerButton();
    app.advance(8.6);
    EXPECT_EQ(drawerButton.scaleX(), 1);
    EXPECT_TRUE(app.advanceUntil([&] { return drawerButton.scaleX() != 1; }, 0.5))
        << "the menu button pulses";
}

TEST(Tutorial, ItsCancelButtonAndTheBackKeyEndItAtOnce)
{
    // Each ending gets a Viewer of its own, so the second starts from an untouched first start.
    const std::function<void(Viewer&)> endings[] = {[](Viewer& app) { app.tapIcon("btn_cancel"); },
                                                    [](Viewer& app) { app.back(); }};
    for (const auto& end : endings) {
        Viewer app;
        app.waitForTheScript();
        // In the middle of the second spot, with calls of the script still to come. Those must not
        // run once the tutorial is ended.
        app.advanceTo(14.5);
        const size_t shown = findAll<Image>(app.tutorial()).size();
        EXPECT_GT(shown, 3u) << "symbols are dropping";
        end(app);
        EXPECT_TRUE(app.hasEnded());
        EXPECT_TRUE(app.showsTheWelcome());
        EXPECT_EQ(app.topPopUp(), nullptr) << "the back key asked nothing";
        // showsTheWelcome() demands exactly two elements, so a symbol dropped late by the script
        // would make the check below fail.
        app.advance(10);
        EXPECT_TRUE(app.showsTheWelcome()) << "nothing followed";
        EXPECT_EQ(app.soundCount(), 0);
    }
}

TEST(Tutorial, TheInformationScreensEntryStartsItOnAnEmptyBoardWhichItLeavesEmpty)
{
    // A launch that is not a first start, so the tutorial does not play until startTutorial() is
    // called.
    Viewer app(Launch{});
    MainForTests::options().MUSIC = false;
    EXPECT_EQ(app.tutorial(), nullptr);
    // The guard turns false once the element is destroyed, which shows that the board was really
    // cleared.
    const Guard<Element> picture = app.board().placeElement(std::make_unique<Picture>("01_00"), {640, 400});
    MainForTests::run().TEMPLATE = "0123456789AB";

    startTutorial(app);
    EXPECT_FALSE(picture);
    EXPECT_FALSE(Main::TEMPLATE);
    EXPECT_TRUE(app.device.keptAwake);

    app.waitForTheScript();
    EXPECT_EQ(app.soundCount(), 0);
    app.advanceTo(55);
    EXPECT_TRUE(app.hasEnded());
    EXPECT_TRUE(app.board().sceneElements().empty());
    const DrawerButton& drawerButton = *app.page().menu().drawerButton();
    // Twelve seconds reach past the ten or so after which the button pulses following a first
    // start.
    EXPECT_FALSE(app.advanceUntil([&] { return drawerButton.scaleX() != 1; }, 12)) << "no pulse";
}

TEST(Tutorial, ASpotPictureThatCannotBeLoadedEndsItBeforeItBegins)
{
    Viewer app(Launch{});
    app.quit();
    // Swapped between quit() and restart(), so that the new run already finds the picture missing.
    app.home.useApplicationLacking("assets/tutorial/mask2.png");
    app.restart();

    startTutorial(app);
    // Checked without moving the clock: the failed load ends the tutorial within startTutorial(),
    // so there is no script to wait for.
    EXPECT_TRUE(app.hasEnded());
    EXPECT_TRUE(app.board().sceneElements().empty());
    app.advance(1.1);
    EXPECT_EQ(app.soundCount(), 0);
}

}  // namespace
}  // namespace pictureboard
