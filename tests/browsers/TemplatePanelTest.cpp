/*
 * Plays through the template browser as a user would: revealing, opening, deleting and unlocking
 * templates by taps and drags. Browser saves the templates, opens the panel and keeps its two
 * strips, while the uids that the panel announces gather in picks. The first tap on a tile reveals
 * its name and the second opens it or asks for its password, so most steps below come in pairs.
 * Built-in templates are read from LoadData, and changes to them have to be made before open() is
 * called.
 */
#include "browsers/templates/TemplatePanel.h"

#include "controls/popups/Toast.h"
#include "data/LoadData.h"
#include "data/Loc.h"
#include "data/stores/Templates.h"
#include "data/stores/UserFiles.h"
#include "dialogs/PassPanel.h"
#include "kit/panels/PopUps.h"
#include "kit/text/TextInput.h"
#include "platform/Storage.h"
#include "support/controls/Finding.h"
#include "support/controls/TestScreen.h"
#include "support/data/LoadDataForTests.h"
#include "support/platform/Waiting.h"

#include <future>

namespace pictureboard {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The browser over saved templates whose names and uids are "0", "1" and so on, the newest first.
struct Browser : TestScreen {
    using TestScreen::TestScreen;

    void open(int savedCount, const QString& password = {})
    {
        const QString picture = Main::LOCALE + LoadData::builtinTemplates[0].image;
        // Saving runs from the highest number down, so that "0" is the newest and each uid equals
        // its index in the strip. For three templates the order of saving is 2, 1, 0.
        for (int index = savedCount - 1; index >= 0; --index) {
            const TemplateDraft draft{.uid = QString::number(index),
                                      .name = QString::number(index),
                                      .desc = LoadData::builtinTemplates[0].desc,
                                      .image = password.isEmpty() ? newPreviewAddress() : kProtectedPreview,
                                      .stage = {900, 600},
                                      .password = password};
            // Templates with a password share kProtectedPreview, so a picture is copied just for
            // those without one.
            ASSERT_TRUE(!password.isEmpty() || copyFile(picture, draft.image));
            ASSERT_TRUE(await([&](QObject* context, auto done) { saveTemplate(draft, context, done); }));
        }
        panel = popUps().showModal<TemplatePanel>();
        QObject::connect(panel, &TemplatePanel::picked,
                         [this](const TemplateSample& sample) { picks << sample.uid; });
        settle();
        // The built-in strip is found first and the saved one last. Both pointers belong to the
        // panel and may be used just while it is open.
        builtin = findAll<ListBase>().front();
        saved = findAll<ListBase>().back();
    }

    void tapTile(ListBase* strip, int index)
    {
        tap(strip->rendererAt(index));
        advance(0.4);
    }

    // Aims 20 units in from the top right corner of the delete icon. A saved tile must have been
    // revealed before, as the icon does not show otherwise.
    void tapCorner() { tap(findIcon("btn_delete")->boundsIn(nullptr).topRight() + QPointF(-20, 20)); }

    Guard<TemplatePanel> panel;
    ListBase* builtin = nullptr;
    ListBase* saved = nullptr;
    QStringList picks;
};

TEST(TemplatePanelTest, TheFirstTapRevealsAndTheSecondOpens)
{
    Browser browser;
    browser.open(0);
    const BuiltinTemplateRow& row = LoadData::builtinTemplates[1];
    EXPECT_FALSE(findText(row.name));

    browser.tapTile(browser.builtin, 1);
    EXPECT_TRUE(findText(row.name));
    // A built-in template cannot be deleted, so revealing it offers no icon.
    EXPECT_FALSE(findIcon("btn_delete"));
    EXPECT_THAT(browser.picks, IsEmpty());

    browser.tapTile(browser.builtin, 1);
    EXPECT_THAT(browser.picks, ElementsAre(row.uid));
    // Picking closes the panel, which empties the guard.
    EXPECT_FALSE(browser.panel);
}

TEST(TemplatePanelTest, LiftingElsewhereScrollingAndALockedTemplateOpenNothing)
{
    Browser browser;
    // Locks the first built-in template before the panel is built from the list.
    LoadDataForTests::lists().builtinTemplates[0].pass = 1;
    browser.open(0);
    const QString name = LoadData::builtinTemplates[1].name;
    const QPointF middle = centerOnStage(browser.builtin->rendererAt(1));

    // Pressing the tile and lifting 300 below it reveals the name the first time and hides it the
    // second time, but never counts as the tap that opens.
    for (const bool revealed : {true, false}) {
        browser.drag(middle, middle + QPointF(0, 300));
        browser.advance(0.4);
        EXPECT_EQ(findText(name) != nullptr, revealed);
    }

    // The second tap would pick an unlocked template; here picks has to stay empty.
    browser.tapTile(browser.builtin, 0);
    browser.tapTile(browser.builtin, 0);

    browser.drag(middle, middle - QPointF(100, 0), 1);
    browser.advance(1);
    EXPECT_FALSE(findText(name));
    EXPECT_THAT(browser.picks, IsEmpty());
}

TEST(TemplatePanelTest, ADeletionClosesTheGapWhereTheStripStands)
{
    Browser browser;
    browser.open(9);
    // The address is noted now, since the row will be gone by the time the file is looked for.
    const QString preview = LoadData::userTemplates[4].image;
    browser.saved->scrollToItem(4);
    browser.settle();
    browser.tapTile(browser.saved, 4);
    // Taken before the deletion, so that later taps land on whichever tile moves into the gap.
    const QPointF place = centerOnStage(browser.saved->rendererAt(4));

    // The database is kept busy, so that only the tap can have removed the tile.
    browser.setWaitsForWork(false);
    std::promise<void> busy;
    LoadData::connUser->run(
        browser.panel.get(),
        [future = busy.get_future().share()](SqlSession&) {
            future.wait();
            return Result<>();
        },
        [](const Result<>&) {});
    browser.tapCorner();
    EXPECT_EQ(browser.saved->count(), 8) << "at once";
    EXPECT_FALSE(findIcon("btn_delete")) << "the next template must not inherit the delete box";
    browser.tap(place);
    browser.tap(place);
    // With "4" gone, "5" stands at its place: the first tap reveals it and the second picks it. A
    // tap taken by the departing tile would leave picks different.
    EXPECT_THAT(browser.picks, ElementsAre("5")) << "the one on its way out opens no more";
    // Releases the database, so that the queued deletion can run and remove the preview file.
    busy.set_value();
    browser.setWaitsForWork(true);
    waitForPendingWork();
    EXPECT_FALSE(fileExists(preview));
}

TEST(TemplatePanelTest, ATileStaysWhenItsDeletionFails)
{
    Browser browser;
    browser.open(1);
    // The trigger aborts each DELETE on the table, which makes the deletion fail in the database
    // itself.
    queryUserDatabase(
        "CREATE TRIGGER refuse BEFORE DELETE ON usertemplates BEGIN SELECT RAISE(ABORT, ''); END");
    browser.tapTile(browser.saved, 0);
    browser.tapCorner();
    waitForPendingWork();
    EXPECT_EQ(browser.saved->count(), 1);
    EXPECT_TRUE(fileExists(LoadData::userTemplates[0].image));
    ASSERT_NE(find<Toast>(), nullptr);
    EXPECT_EQ(find<Toast>()->text(), loc("FAILED_DELETE") + ' ' + loc("REASON_UNKNOWN"));
    browser.tap(find<Toast>());

    queryUserDatabase("DROP TRIGGER refuse");
    browser.tapTile(browser.saved, 0);
    browser.tapCorner();
    // The tile goes at once, so no wait is needed before counting.
    EXPECT_EQ(browser.saved->count(), 0);
}

TEST(TemplatePanelTest, APromptThatIsLeftOpensNothingAndTheNextTwoTapsAskAgain)
{
    Browser browser;
    browser.open(1, "secret");
    const auto pickIt = [&] {
        browser.tapTile(browser.saved, 0);
        browser.tapTile(browser.saved, 0);
    };
    // The prompt is left once by its cancel button and once by closing the topmost pop-up.
    for (const auto& leave : std::initializer_list<std::function<void()>>{
             [&] { browser.tap(findIcon("btn_cancel", find<PassPanel>())); },
             [] { popUps().closeTopLevel(); }}) {
        pickIt();
        ASSERT_TRUE(find<PassPanel>());
        leave();
        browser.settle();
        EXPECT_FALSE(find<PassPanel>());
        // With the selection cleared, the next tap reveals again instead of opening, which is why
        // pickIt() taps twice.
        EXPECT_EQ(browser.saved->selectedIndex(), -1);
    }
    pickIt();
    EXPECT_TRUE(find<PassPanel>()) << "the next two taps ask for the password again";
    browser.tap(findIcon("btn_cancel", find<PassPanel>()));
    browser.settle();

    // Gone back while the right password is being checked.
    pickIt();
    browser.type("secret");
    // The check starts here and the prompt closes straight after, before the screen settles. The
    // late answer, though the password is right, must not pick the template.
    emit find<TextInput>()->entered();
    popUps().closeTopLevel();
    browser.settle();
    EXPECT_TRUE(browser.panel);
    EXPECT_THAT(browser.picks, IsEmpty());
}

TEST(TemplatePanelTest, TheStripsAndThePromptFitEveryStage)
{
    for (const QSize size : kStageSizes) {
        Browser browser(size, size.width() == 1280 ? "en" : "ru");
        browser.open(2, "secret");
        browser.tapTile(browser.builtin, 1);
        browser.tapTile(browser.saved, 0);
        browser.saveShot("templates");
        // Both strips share equally what the header and three gaps leave of the stage height.
        EXPECT_NEAR(browser.saved->height(), (size.height() - Main::HEADER_HEIGHT - 3 * Main::GAP) / 2, 1);

        // The tile was revealed above, so this one tap brings up the prompt.
        browser.tapTile(browser.saved, 0);
        browser.type("wrong");
        browser.saveShot("password");
        browser.tap(findText("OK"));
        EXPECT_EQ(find<Toast>()->text(), loc("PASS_ERROR"));
        // A refused password stays in the field, where it can be corrected.
        EXPECT_EQ(find<TextInput>()->text(), "wrong");
    }
}

}  // namespace
}  // namespace pictureboard
