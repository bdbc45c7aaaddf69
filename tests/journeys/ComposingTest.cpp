/*
 * Plays whole sessions of composing a board through the touches and keys of the running app.
 * Composer turns the user's errands into taps: it opens a browser, takes an entry, which lands on
 * the board as the last scene element, and then moves or changes that element. The pointers it
 * returns belong to the board and serve to check the outcome. Places are mostly given as shares of
 * the stage or in gaps, and labels through loc(), so that one journey runs at several sizes and in
 * another language. Taps that open or close something slide it in or out, and a wait has to follow
 * before the next check or screenshot.
 */
#include "board/tool/ToolHandles.h"
#include "browsers/catalogue/AffirmationPanel.h"
#include "browsers/catalogue/SymbolPanel.h"
#include "controls/color/ColorControl.h"
#include "controls/color/Palette.h"
#include "controls/popups/Toast.h"
#include "data/LoadData.h"
#include "dialogs/element/OptionsMenu.h"
#include "elements/Picture.h"
#include "elements/SimpleTextBox.h"
#include "elements/TextBox.h"
#include "kit/buttons/ToggleSwitch.h"
#include "kit/text/TextInput.h"
#include "support/app/Journey.h"
#include "support/controls/TestScreen.h"

namespace pictureboard {
namespace {

/// Somebody who composes a board by touch alone.
class Composer : public Journey {
public:
    using Journey::Journey;

    Picture* addPicture()
    {
        const auto* panel = openBrowser<SymbolPanel>(MenuCommand::Symbols);
        tap(panel->categoryList().rowAt(1));
        saveShot(*this, "symbols");
        return take<Picture>(panel->symbolList().rowAt(1));
    }

    Badge* addBadge()
    {
        const auto* panel = openBrowser<SymbolPanel>(MenuCommand::Symbols);
        const auto& categories = panel->categoryList();
        // The last category is scrolled into view first, and a second passes for the list to come
        // to rest, since a row is tapped where it stands.
        turnWheel(centerOnStage(&categories), -200);
        advance(1);
        tap(categories.rowAt(categories.count() - 1));
        saveShot(*this, "badges");
        return take<Badge>(panel->symbolList().rowAt(1));
    }

    SimpleTextBox* addAffirmation()
    {
        const auto* panel = openBrowser<AffirmationPanel>(MenuCommand::Affirmations);
        tap(panel->categoryList().rowAt(1));
        saveShot(*this, "affirmations");
        return take<SimpleTextBox>(panel->textList().rowAt(0));
    }

    // The button puts the element on the board and opens the editor on it, so the pointer is taken
    // before the text is typed and stays good after saving. Text must be the kind that the button
    // makes, or take() throws.
    template <typename Text>
    Text* write(const QString& button, const QString& text, const QString& fontTile)
    {
        pick(MenuCommand::OwnAffirmations);
        saveShot(*this, "own-affirmations");
        Text* element = take<Text>(findText(button));
        tap(find<TextInput>());
        type(text);
        tapIcon(fontTile);
        saveShot(*this, "editor-" + fontTile);
        save();
        return element;
    }

    /// Drags an element to a point that is given in shares of the stage, which selects it.
    void moveTo(const Element* element, double x, double y)
    {
        const QPointF place(x * Main::STAGE_WIDTH, y * Main::STAGE_HEIGHT);
        drag(centerOnStage(element), place);
        // The finger moves in whole pixels, so the centre may miss the place by a fraction.
        EXPECT_LT(length(centerOnStage(element) - place), 1);
    }

    void dragBy(const DisplayObject* handle, QPointF gaps)
    {
        drag(centerOnStage(handle), centerOnStage(handle) + gaps * Main::GAP);
    }

    void act(const QString& icon)
    {
        // The icon sits in the callout of the selected element, which has to be opened first. To
        // use another icon of a callout that is still open, tap that icon directly.
        tapIcon("btn_opt");
        tapIcon(icon);
        waitForSlide();
    }

    void save()
    {
        tapText(loc("SAVE"));
        waitForSlide();
    }

    const ToolHandles& handles() const { return board().tools().handles(); }

private:
    template <typename Browser>
    const Browser* openBrowser(MenuCommand command)
    {
        pick(command);
        // A hint may lie over the browser and would be the topmost pop-up, so it is tapped away
        // before the browser is looked up.
        const auto* hint = topPopUp<Toast>();
        if (hint)
            tap(hint);
        const auto* browser = topPopUp<Browser>();
        // The categories then glide to show that there are more of them, and a touch stops them.
        if (hint && browser) {
            tap(centerOnStage(&browser->categoryList()));
            EXPECT_FALSE(browser->categoryList().isScrolling());
        }
        return browser;
    }

    template <typename Kind>
    Kind* take(const DisplayObject* choice)
    {
        tap(choice);
        waitForSlide();
        // New elements go on top, so the newest is the last. The cast to a reference throws when
        // the kind is another one, instead of giving a null pointer.
        return &dynamic_cast<Kind&>(*board().sceneElements().back());
    }
};

void composeWithHandles(const Launch& launch)
{
    // The same steps run on three stages, so nothing here may depend on a fixed pixel position.
    Composer app(launch);

    const Picture* picture = app.addPicture();
    app.moveTo(picture, 0.25, 0.6);
    // The picture turns as far as the finger turns around its centre, and the same way, but for the finger's
    // whole pixels.
    const QPointF pivot = centerOnStage(picture);
    // Grip and release are vectors from the centre of the picture; the difference of their angles
    // is the turn to expect.
    const QPointF grip = centerOnStage(app.handles().rotateControl) - pivot;
    const QPointF letGo = grip + QPointF(1, 1) * Main::GAP;
    app.dragBy(app.handles().rotateControl, {1, 1});
    EXPECT_NEAR(picture->rotation(), std::atan2(letGo.y(), letGo.x()) - std::atan2(grip.y(), grip.x()), 0.01);
    app.act("btn_mirror_hor");
    EXPECT_TRUE(picture->flippedHor());
    saveShot(app, "callout");
    app.act("btn_effects");
    app.tapText(loc("SHADOW"));
    saveShot(app, "effects");
    app.save();
    EXPECT_EQ(picture->effect().filterType, FilterType::DropShadow);

    const Badge* badge = app.addBadge();
    app.moveTo(badge, 0.72, 0.55);
    const auto firstColor = badge->color(0);
    app.tap(app.handles().badgeColorControls[0]);
    // Any swatch will do that differs from the first colour of the badge.
    app.tap(findAll<Quad>(find<Palette>()).at(20));
    app.waitForSlide();
    EXPECT_NE(badge->color(0), firstColor);

    app.moveTo(app.addAffirmation(), 0.5, 0.85);

    const auto* straight = app.write<SimpleTextBox>(loc("ADD_STRIGHT_TEXT"), "I can", "font_Times");
    app.moveTo(straight, 0.5, 0.7);
    // The editor is opened again through the handle to show that a saved text can still be
    // changed.
    app.tap(app.handles().textEditControl);
    app.waitForSlide();
    app.tapText("Bold");
    app.save();
    EXPECT_EQ(straight->text(), "I can");
    EXPECT_TRUE(straight->format().bold);

    const auto* arc = app.write<TextBox>(loc("ADD_ARC_TEXT"), "This is my best year", "font_gold");
    app.moveTo(arc, 0.5, 0.3);
    // It bends as far up as its handle is dragged, in its own lengths, to the finger's whole pixels.
    const QPointF bendFrom = centerOnStage(app.handles().arcControl);
    // Worked out before the drag, in the coordinates of the text itself, as the length there of
    // one gap on the stage.
    const double bend =
        arc->globalToLocal(bendFrom).y() - arc->globalToLocal(bendFrom - QPointF(0, Main::GAP)).y();
    app.dragBy(app.handles().arcControl, {0, -1});
    EXPECT_NEAR(arc->arc(), bend, 1);

    // The picture, the badge, the affirmation and the two texts.
    EXPECT_EQ(app.board().sceneElements().size(), 5);
    EXPECT_EQ(app.topPopUp(), nullptr);
    saveShot(app, "composed");
}

TEST(Composing, ABoardIsComposedWithHandles)
{
    composeWithHandles({});
}

TEST(Composing, ABoardIsComposedWithHandlesOnASmallStageInRussian)
{
    composeWithHandles({.size = {800, 480}, .locale = "ru"});
}

TEST(Composing, ABoardIsComposedWithHandlesOnALargeStage)
{
    composeWithHandles({.size = {2560, 1600}});
}

TEST(Composing, ABoardIsComposedWithTwoFingers)
{
    Composer app;
    app.pick(MenuCommand::Options);
    // The first switch of the options turns on the work with two fingers, which the check below
    // makes sure of.
    app.tap(findAll<ToggleSwitch>().front());
    app.save();
    ASSERT_TRUE(Main::MULTITOUCH);

    const Picture* picture = app.addPicture();
    app.moveTo(picture, 0.3, 0.5);
    const QPointF middle = picture->position();
    const QPointF from(30, 0);
    const QPointF to(0, 45);
    // The fingers start 60 apart and end 90 apart, a scale of 1.5. The right one moves to below
    // the centre, which is a quarter turn clockwise and positive, as y points down.
    app.pinch({middle - from, middle - to}, {middle + from, middle + to});
    EXPECT_NEAR(picture->scaleX(), 1.5, 0.05);
    EXPECT_NEAR(picture->rotation(), kPi / 2, 0.05);

    app.act("btn_mirror_ver");
    // The callout is still open after the mirroring, so the icon is tapped without opening it
    // again.
    app.tapIcon("btn_clone");
    const auto* copy = qobject_cast<Picture*>(app.board().tools().target());
    ASSERT_NE(copy, picture);
    EXPECT_EQ(copy->scaleX(), picture->scaleX());
    EXPECT_EQ(copy->rotation(), picture->rotation());
    // The copy is shifted by one gap on both axes, so that it does not hide the original.
    EXPECT_LT(length(copy->position() - picture->position() - QPointF(Main::GAP, Main::GAP)), 0.3);
    // The original is mirrored and the copy is not.
    EXPECT_NE(copy->flippedVer(), picture->flippedVer());

    // The icon shows the present state: a tap on "btn_unlock" locks the element, and "btn_lock"
    // frees it again.
    app.tapIcon("btn_unlock");
    const QPointF lockedAt = copy->position();
    app.drag(lockedAt, lockedAt + QPointF(100, 0));
    EXPECT_EQ(copy->position(), lockedAt);
    app.act("btn_lock");
    app.tap(app.handles().deleteControl);

    app.moveTo(app.addAffirmation(), 0.6, 0.8);
    // The copy has been deleted, so the picture and the affirmation are left.
    EXPECT_EQ(app.board().sceneElements().size(), 2);
}

TEST(Composing, ACopyOfAnArcTextKeepsItsBendAndItsEffect)
{
    Composer app;
    auto* arc = app.write<TextBox>(loc("ADD_ARC_TEXT"), "Over the rainbow", "font_Arial");
    app.tap(arc);
    app.dragBy(app.handles().arcControl, {0, -1});
    app.act("btn_effects");
    app.tapText(loc("GLOW"));
    app.save();
    app.act("btn_clone");

    const auto& copy = dynamic_cast<TextBox&>(*app.board().sceneElements().back());
    EXPECT_NE(&copy, arc);
    EXPECT_EQ(copy.arc(), arc->arc());
    EXPECT_EQ(copy.effect(), arc->effect());
    // With handles the original stays selected after cloning, whereas with two fingers the copy
    // becomes the target.
    EXPECT_EQ(app.board().tools().target(), arc);
}

TEST(Composing, ACalloutOverAnotherSelectionDoesOnlyWhatFitsIt)
{
    Composer app;
    app.tap(app.addPicture());
    Badge* badge = app.addBadge();
    app.tapIcon("btn_opt");

    // The callout was opened for one selection, and the target is now changed beneath it, at last
    // to none. Its icons must cope with that: no tap adds an element, but the badge does get
    // locked.
    for (Element* selection : std::initializer_list<Element*>{badge, nullptr}) {
        app.board().tools().setTarget(selection);
        for (const char* icon : {"btn_clone", "btn_mirror_hor", "btn_mirror_ver", "btn_unlock"})
            app.tapIcon(icon);
    }
    EXPECT_EQ(app.board().sceneElements().size(), 2);
    EXPECT_TRUE(badge->isBlocked());

    // A command that is run from elsewhere has to close the callout.
    app.page().run(MenuCommand::Symbols);
    EXPECT_EQ(find<OptionsMenu>(), nullptr);
}

TEST(Composing, EveryKindAndEffectComesBackAfterTheGpuContextIsLost)
{
    Composer app;
    app.moveTo(app.addPicture(), 0.25, 0.5);
    app.act("btn_effects");
    app.tapText(loc("SHADOW"));
    app.save();
    app.moveTo(app.addBadge(), 0.75, 0.5);
    app.moveTo(app.addAffirmation(), 0.5, 0.85);
    const auto* arc = app.write<TextBox>(loc("ADD_ARC_TEXT"), "Over the rainbow", "font_gold");
    app.moveTo(arc, 0.5, 0.25);
    app.dragBy(app.handles().arcControl, {0, -1});
    app.act("btn_effects");
    app.tapText(loc("GLOW"));
    app.save();
    const QImage before = app.screenshot();

    app.loseContext();

    // Not one pixel may differ, so textures, effects and text must all be made again just as they
    // were.
    EXPECT_EQ(differingShare(app.screenshot(), before), 0);
}

TEST(Composing, TheBackKeyLeavesEveryScreenAndTheBoardAsItWas)
{
    Composer app;
    app.tap(app.addAffirmation());
    app.waitForSlide();
    const QImage before = app.screenshot();
    const auto goBack = [&] {
        // Two presses are enough for a screen with something open over it; the limit also ends the
        // loop if a press closes nothing.
        for (int presses = 0; presses < 2 && app.topPopUp(); ++presses)
            app.back();
        app.waitForSlide();
        EXPECT_EQ(differingShare(app.screenshot(), before), 0);
    };

    for (const char* icon : {"btn_edit", "btn_effects"}) {
        app.act(icon);
        goBack();
    }
    for (const auto command :
         {MenuCommand::Symbols, MenuCommand::Affirmations, MenuCommand::OwnAffirmations}) {
        // Run directly, not through the menu, so that the selection and the board stay as in the
        // first screenshot.
        app.page().run(command);
        goBack();
    }
}

}  // namespace
}  // namespace pictureboard
