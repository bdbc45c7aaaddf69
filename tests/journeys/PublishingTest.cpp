#include "controls/popups/ScreenPreloader.h"
#include "data/LoadData.h"
#include "dialogs/save/SavePanel.h"
#include "elements/Picture.h"
#include "kit/buttons/Check.h"
#include "platform/Storage.h"
#include "support/app/SavingJourney.h"

namespace pictureboard {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// At the save dialog, with a site and a board that has a name.
struct Publishing : SavingJourney {
    explicit Publishing(const QString& password = {})
        : SavingJourney({.withSite = true})
    {
        composeEveryKind();
        openSaveDialog();
        fillIn("Dreams & plans", password);
        // Drops whatever was requested so far, so that paths() starts with the first request of
        // the publish under test.
        site->requests.clear();
    }

    // Looks the box up at each call, because a dialog that is closed and opened again has a new
    // one.
    Check* publishBox() { return findAll<Check>(topPopUp<SavePanel>()).at(0); }
};

TEST(PublishingJourney, ASavedBoardGoesToTheSiteOnceForEachTick)
{
    Publishing app("sesame");
    app.tapText(loc("SAVE_TMPL"));
    EXPECT_EQ(app.takeToast(), loc("WND_CONGRAT_PUBLISHED"));
    EXPECT_THAT(app.site->paths(), ElementsAre("/checkserver.php", "/savesymbol.php", "/savesymbol.php",
                                               "/savedb.php", "/saveimage.php", "/makepost.php"));
    const Fields post = app.site->requests.last().formFields();
    EXPECT_EQ(post["title"], "Dreams & plans");
    EXPECT_EQ(post["desc"], "");
    EXPECT_EQ(app.site->content.elements[LoadData::userTemplates.at(0).uid].size(), 6);
    // By the order checked above, request 4, counted from 0, is /saveimage.php. Its body has to be
    // the stored preview byte for byte.
    const QByteArray picture = app.site->requests.at(4).body;
    EXPECT_EQ(picture, *readFile(filesIn(storageAddress("boards")).at(0)));

    // The box is not touched before this second save. That it sends nothing shows that a
    // successful publish takes the tick away, so a repeated save cannot post the board twice.
    app.site->requests.clear();
    app.tapText(loc("SAVE_TMPL"));
    EXPECT_EQ(app.takeToast(), loc("WND_CONGRAT_SAVED"));
    EXPECT_THAT(app.site->paths(), IsEmpty());

    app.tap(app.publishBox());
    app.tapText(loc("SAVE_TMPL"));
    EXPECT_EQ(app.takeToast(), loc("WND_CONGRAT_PUBLISHED"));
    EXPECT_EQ(app.site->requests.at(4).body, picture);
}

TEST(PublishingJourney, TheNextDialogStartsWithTheBoxOfTheLastSave)
{
    Publishing app;
    for (const bool ticked : {true, false}) {
        app.publishBox()->setSelected(ticked);
        app.tapText(loc("SAVE_TMPL"));
        app.takeToast();
        app.closeDialog();
        app.openSaveDialog();
        // The first test shows that a publish clears the box in its own dialog. The next dialog
        // still starts ticked after the first round, so what is remembered is the choice at the
        // time of the save.
        EXPECT_EQ(app.publishBox()->isSelected(), ticked);
        app.fillIn("Another");
    }
}

TEST(PublishingJourney, AFailureAtAnyStepLeavesTheBoardSavedAndTheDialogInUse)
{
    Publishing app;
    int saves = 0;
    for (const QString path :
         {"/checkserver.php", "/savesymbol.php", "/savedb.php", "/saveimage.php", "/makepost.php"}) {
        // Takes back the fault of the round before; with it, the chain would stop at the earlier
        // path and never get to this one.
        app.site->behave();
        app.site->misbehave(path, StandInSite::Fault::ErrorStatus);
        app.tapText(loc("SAVE_TMPL"));
        EXPECT_EQ(app.takeToast(), loc("ERROR_SERVER")) << path.toStdString();
        // The failing request is the last one: nothing is sent after it.
        EXPECT_EQ(app.site->paths().last(), path);
        EXPECT_EQ(app.topPopUp<ScreenPreloader>(), nullptr);
        EXPECT_TRUE(app.publishBox()->isSelected());
        // This board was not opened from a saved one, so each try adds a row, 1 to 5, although
        // none of them is published.
        EXPECT_EQ(LoadData::userTemplates.size(), ++saves);
    }
}

TEST(PublishingJourney, GoingBackCancelsUntilTheElementsAreSent)
{
    Publishing app;
    // Found before the busy screen covers the dialog, and used inside the hook and for the second
    // try.
    const Button* saveButton = nullptr;
    for (const Button* button : findAll<Button>(app.topPopUp())) {
        if (button->text() == loc("SAVE_TMPL"))
            saveButton = button;
    }

    // Going back during the first request closes the busy screen. The button has to work again at
    // once, not only when the reply has come.
    app.site->onRequest = [&](const SiteRequest&) {
        popUps().closeTopLevel();
        EXPECT_TRUE(saveButton->isEnabled());
    };
    app.tap(saveButton);
    EXPECT_EQ(app.takeToast(), loc("PUBLISHING_CANCELED"));
    EXPECT_THAT(app.site->paths(), ElementsAre("/checkserver.php"));

    // First the busy screen goes, and then the dialog.
    app.site->onRequest = [&](const SiteRequest& request) {
        // Two steps back, one at each of these requests. The elements are on their way by then, so
        // neither cancels: the publish ends with success although both the busy screen and the
        // dialog are gone.
        if (request.path == "/savedb.php" || request.path == "/saveimage.php")
            popUps().closeTopLevel();
    };
    app.tap(saveButton);
    EXPECT_EQ(app.takeToast(), loc("WND_CONGRAT_PUBLISHED"));
    EXPECT_EQ(app.topPopUp(), nullptr);
}

/// Whatever the site does, even when it never answers, a cancel ends the chain for the user at once.
TEST(PublishingJourney, ACancelEndsTheChainAsCancelledWhateverTheReplyThenIs)
{
    Publishing app;
    using Fault = StandInSite::Fault;
    const std::tuple<QString, Fault> cases[] = {{"/checkserver.php", Fault::ErrorStatus},
                                                {"/checkserver.php", Fault::CutOff},
                                                {"/checkserver.php", Fault::Silent},
                                                {"/savesymbol.php", Fault::ErrorStatus}};
    for (const auto& [path, fault] : cases) {
        app.site->behave();
        app.site->requests.clear();
        app.site->misbehave(path, fault);
        // The path is captured by copy because the site keeps this hook after the loop, and cases
        // is destroyed before app.
        app.site->onRequest = [path](const SiteRequest& request) {
            if (request.path == path)
                popUps().closeTopLevel();
        };
        app.tapText(loc("SAVE_TMPL"));
        // On its own, an error status gives ERROR_SERVER, as the test of failures shows. Here the
        // cancel comes before the reply and has to win.
        EXPECT_EQ(app.takeToast(), loc("PUBLISHING_CANCELED")) << path.toStdString();
        EXPECT_EQ(app.site->paths().last(), path);
        EXPECT_EQ(app.topPopUp<ScreenPreloader>(), nullptr);
        EXPECT_NE(app.topPopUp<SavePanel>(), nullptr);
    }
}

// Leaves one more Picture on the board, with a single stroke from one point to the other.
void draw(Journey& app, QPointF from, QPointF to)
{
    app.pick(MenuCommand::Drawing);
    app.drag(from, to);
    app.tapIcon("btn_save");
}

/// A publish that was cancelled, an overwrite that was not published and a drawing's file that went behind
/// the program's back leave the next publish whole: each drawing is uploaded from the file that the save
/// wrote or kept for it, and the post is made.
TEST(PublishingJourney, ACancelledPublishAnOverwriteAndALostDrawingLeaveTheNextPublishWhole)
{
    // Both places to cancel, each with the loss of either drawing's file: 0 is the drawing made
    // before the cancelled publish, 1 the one added after it.
    const std::tuple<QString, int> cases[] = {
        {"/checkserver.php", 0}, {"/checkserver.php", 1}, {"/savesymbol.php", 0}, {"/savesymbol.php", 1}};
    for (const auto& [cancelledAt, lost] : cases) {
        SCOPED_TRACE(cancelledAt.toStdString() + ", losing drawing " + std::to_string(lost));
        SavingJourney app({.withSite = true});
        draw(app, {200, 300}, {500, 300});
        app.openSaveDialog();
        app.fillIn("Sketch");
        app.site->onRequest = [&](const SiteRequest& request) {
            if (request.path == cancelledAt)
                popUps().closeTopLevel();
        };
        app.tapText(loc("SAVE_TMPL"));
        EXPECT_EQ(app.takeToast(), loc("PUBLISHING_CANCELED"));
        // Without this, the hook would cancel the last publish as well.
        app.site->onRequest = {};
        app.closeDialog();

        // The cancelled publish had already saved the board, which is why it can be opened here
        // and then overwritten.
        app.pickSaved(0);
        draw(app, {200, 550}, {600, 650});
        app.openSaveDialog();
        app.fillIn("Sketch");
        Check* publishBox = findAll<Check>(app.topPopUp<SavePanel>()).at(0);
        // The box starts ticked, as it was at the cancelled save, so this tap clears it and the
        // overwrite stays local.
        app.tap(publishBox);
        app.tapText(loc("SAVE_TMPL"));
        EXPECT_EQ(app.takeToast(), loc("WND_CONGRAT_SAVED"));

        // Asks the board anew each time, because a save may give a drawing another file and the
        // checks below need the present name.
        const auto drawings = [&] { return app.board().childrenOfType<Picture>(); };
        ASSERT_EQ(drawings().size(), 2);
        ASSERT_TRUE(removeFile(drawings().at(lost)->texName()));
        app.tap(publishBox);
        app.site->requests.clear();
        app.tapText(loc("SAVE_TMPL"));
        EXPECT_EQ(app.takeToast(), loc("WND_CONGRAT_PUBLISHED"));
        EXPECT_THAT(app.site->paths(), ElementsAre("/checkserver.php", "/savesymbol.php", "/savesymbol.php",
                                                   "/savedb.php", "/saveimage.php", "/makepost.php"));
        const QList<Fields> records = app.site->content.elements.value(LoadData::userTemplates.at(0).uid);
        ASSERT_EQ(records.size(), 2);
        for (int depth = 0; depth < 2; ++depth) {
            const QString file = drawings().at(depth)->texName();
            // Only the file name is kept: an address that ends in "/a.png" is "/symbols/a.png" on
            // the site.
            const QString pathOnSite = "/symbols/" + file.section('/', -1);
            EXPECT_EQ(records[depth]["source"], app.site->address() + pathOnSite);
            EXPECT_EQ(app.site->content.files.value(pathOnSite), *readFile(file));
        }
        // One post in all: the cancelled publish made none.
        EXPECT_EQ(app.site->content.boards.size(), 1);
    }
}

}  // namespace
}  // namespace pictureboard
