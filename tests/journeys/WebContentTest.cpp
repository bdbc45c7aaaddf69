#include "browsers/web/AppBanner.h"
#include "browsers/web/NewSymbolPanel.h"
#include "browsers/web/Paginator.h"
#include "controls/buttons/StarControl.h"
#include "dialogs/VotePanel.h"
#include "elements/Picture.h"
#include "kit/BusyIndicator.h"
#include "kit/text/TextInput.h"
#include "support/app/WebJourney.h"
#include "support/controls/TestScreen.h"

namespace pictureboard {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The step handed to differingShare() when a reopened board is compared with the composed one.
// Fewer than 0.05% of the pixels may differ by it, which is under 500 in a million.
constexpr int kFaintStep = 24;

// Keeps the order of the board's scene, so ElementsAre checks the order of the elements as well as
// their kinds.
std::vector<ElementKind> kindsOn(const Board& board)
{
    std::vector<ElementKind> kinds;
    for (const Element* element : board.sceneElements())
        kinds.push_back(element->kind());
    return kinds;
}

// Counts the selected buttons of the star control on screen, so the vote panel must be open.
auto filledStars()
{
    return std::ranges::count_if(findAll<Button>(find<StarControl>()), &Button::isSelected);
}

TEST(WebContentJourney, APublishedBoardIsFoundRatedAndOpenedWithTheSamePixels)
{
    WebJourney app;
    app.composeEveryKind();
    // Taken before the board is published and cleared, so that the pixels compared at the end can
    // come from nowhere but the published copy.
    const QImage composed = app.screenshot();
    app.publish("Everything");
    app.pick(MenuCommand::ClearBoard);
    app.tapText("OK");
    ASSERT_THAT(kindsOn(app.board()), IsEmpty());

    app.pick(MenuCommand::WebContent);
    app.tapText(loc("TEMPLATES"));
    ASSERT_THAT(app.entryTitles(), ElementsAre("Everything"));
    EXPECT_EQ(findIcon("loading_w"), nullptr);
    app.openVote(0);
    EXPECT_NE(findText(loc("VOTE_TEMPLATE_TEXT")), nullptr);
    app.vote(4, "Fine & bright");
    EXPECT_EQ(app.takeToast(), loc("THANKYOU_VOTING"));
    EXPECT_THAT(app.site->content.votes[app.entries().item(0).id], ElementsAre(4));
    EXPECT_EQ(app.site->content.reviews.value(0)["comment"], "Fine & bright");

    app.tapText(loc("TEMPLATES"));
    app.pickEntry(0);
    // The screenshot has to wait until the slide is over, or the movement itself would count as a
    // difference.
    app.waitForSlide();
    EXPECT_EQ(app.topPopUp(), nullptr);
    EXPECT_LT(differingShare(app.screenshot(), composed, kFaintStep), 0.0005);
}

TEST(WebContentJourney, TheBrowserSortsAndPagesAndReopensWhereItWas)
{
    WebJourney app(8);
    // Raises the oldest of the eight symbols. The default order is newest first, so Star 8 leads
    // until the list is sorted by rating.
    app.site->content.symbols[0]["rating"] = "5";
    app.pick(MenuCommand::WebContent);
    EXPECT_EQ(app.entryTitles().value(0), "Star 8");
    app.tapText(loc("SORT_RAITING"));
    EXPECT_EQ(app.entryTitles().value(0), "Star 1");
    app.tapText("2");
    // Six tiles fill a page. By rating the order is 1, 8, 7, 6, 5, 4 and then 3, 2, which leaves
    // Star 3 and Star 2 for page two.
    EXPECT_THAT(app.entryTitles(), ElementsAre("Star 3", "Star 2"));

    app.tapText(loc("TEMPLATES"));
    EXPECT_THAT(app.entryTitles(), IsEmpty());
    EXPECT_EQ(find<Paginator>()->pages(), 0);
    app.tapText(loc("SYMBOLS"));
    app.back();
    EXPECT_THAT(kindsOn(app.board()), IsEmpty());

    app.pick(MenuCommand::WebContent);
    // The page is remembered but the rating order is not: newest first, page two holds Star 2 and
    // Star 1.
    EXPECT_THAT(app.entryTitles(), ElementsAre("Star 2", "Star 1"));
    EXPECT_EQ(find<Paginator>()->currPage(), 2);
    app.pickEntry(0);
    EXPECT_THAT(kindsOn(app.board()), ElementsAre(ElementKind::Badge, ElementKind::SimpleTextBox));
}

/// What the browser's strip shows: that a list is on its way, the titles of its tiles, or both.
QStringList stripShows(const WebJourney& app)
{
    QStringList shown;
    if (const auto* waiting = find<BusyIndicator>(); waiting && waiting->isBusy())
        shown << "on its way";
    // Added to the same list as the wait, so a result of just "on its way" also proves that no
    // tile of an earlier list is left.
    if (!findAll<WebItemRenderer>().empty())
        shown << app.entryTitles();
    return shown;
}

TEST(WebContentJourney, AListOnItsWayShowsThatItIsComingAndNotTheListBefore)
{
    WebJourney app(2);
    app.composeEveryKind();
    app.publish("Mine");
    for (const auto path : {"/getusersymbols.php", "/getboards.php"})
        app.site->misbehave(path, StandInSite::Fault::Silent);
    // The silent paths give no reply, so the test must not wait for one. It moves the clock itself
    // and looks at the screen in between.
    app.setWaitsForWork(false);
    app.pick(MenuCommand::WebContent);
    app.advance(1);
    EXPECT_THAT(stripShows(app), ElementsAre("on its way"));
    const auto* waiting = find<BusyIndicator>();
    ASSERT_NE(waiting, nullptr);
    // Compared with the angle half a second later, because an indicator that is present but does
    // not turn would look stuck.
    const double turned = waiting->image()->rotation();
    app.advance(0.5);
    EXPECT_NE(waiting->image()->rotation(), turned) << "it shows that it is not stuck";

    app.site->behave();
    app.tapText(loc("SYMBOLS"));
    app.setWaitsForWork(true);
    app.settle();
    EXPECT_THAT(stripShows(app), ElementsAre("Star 2", "Star 1"));

    app.site->misbehave("/getboards.php", StandInSite::Fault::Silent);
    app.setWaitsForWork(false);
    app.tapText(loc("TEMPLATES"));
    EXPECT_THAT(stripShows(app), ElementsAre("on its way"));
    EXPECT_EQ(findIcon("btn_star"), nullptr) << "the symbols' star boxes are gone with them";

    // A reply that cannot be read changes nothing and shows nothing, but ends the wait.
    app.site->misbehave("/getboards.php", StandInSite::Fault::Malformed);
    app.tapText(loc("TEMPLATES"));
    app.setWaitsForWork(true);
    app.settle();
    // TEMPLATES was tapped, yet the symbols come back: they are the last list that could be read.
    EXPECT_THAT(stripShows(app), ElementsAre("Star 2", "Star 1"));
    EXPECT_EQ(app.takeToast(), "");

    app.site->behave();
    app.tapText(loc("TEMPLATES"));
    EXPECT_THAT(stripShows(app), ElementsAre("Mine"));
}

TEST(WebContentJourney, AVoteSendsOnlyWhatTheUserGave)
{
    WebJourney app(1);
    app.site->content.symbols[0]["rating"] = "3.7";
    app.pick(MenuCommand::WebContent);
    // Forgets the requests that filled the browser, so that paths() below lists what the votes
    // alone have sent.
    app.site->requests.clear();
    app.openVote(0);
    // A rating of 3.7 fills three stars: the fraction is dropped, not rounded up.
    EXPECT_EQ(filledStars(), 3);
    // Neither of these two may reach the site: a vote confirmed without stars or text, and a star
    // chosen in a panel that is then left by the back key.
    app.vote(0, {});
    app.openVote(0);
    app.tap(findAll<Button>(find<StarControl>()).back());
    app.back();
    EXPECT_THAT(app.site->paths(), IsEmpty());

    app.openVote(0);
    // One character over the limit. The refusal keeps the panel open with its two stars, so the
    // text can be shortened to 155 and sent.
    app.vote(2, QString(156, 'a'));
    EXPECT_EQ(app.takeToast(), loc("TOO_LONG_REVIEW"));
    EXPECT_EQ(filledStars(), 2);
    find<TextInput>()->setText(QString(155, 'a'));
    // Closes the top pop-up while the site is handling a request, so the vote has to finish
    // without the screen that started it.
    app.site->onRequest = [](const SiteRequest&) { popUps().closeTopLevel(); };
    app.tapText("OK");
    EXPECT_EQ(app.topPopUp<WebTemplatePanel>(), nullptr);
    EXPECT_EQ(app.takeToast(), loc("THANKYOU_VOTING")) << "the vote outlives the browser";
    // Stars and text travel separately, the stars first.
    EXPECT_THAT(app.site->paths(), ElementsAre("/wp-admin/admin-ajax.php", "/app-comments-post.php"));
}

TEST(WebContentJourney, WithoutBuildSettingsEachScreenSaysSoAtOnce)
{
    SavingJourney app;
    EXPECT_EQ(app.topPopUp(), nullptr);
    app.pick(MenuCommand::WebContent);
    EXPECT_EQ(app.takeToast(), loc("ERROR_SERVER"));
    app.tapIcon("btn_last");
    EXPECT_EQ(app.takeToast(), loc("ERROR_SERVER"));
    app.back();

    app.pick(MenuCommand::OwnSymbols);
    app.tapText(loc("OR_WEB_SEARCH"));
    // Takes any toast that opening the search showed, so that the one read after Return belongs to
    // the search itself.
    app.takeToast();
    app.tap(find<TextInput>());
    app.type("stars");
    app.key(Qt::Key_Return);
    EXPECT_EQ(app.takeToast(), loc("ERROR_IMAGE"));
}

TEST(WebContentJourney, TheScreensFitEveryStageInRussian)
{
    for (const QSize size : kStageSizes) {
        WebJourney app(20, {.size = size, .locale = "ru"});
        const auto check = [&](const QString& name) {
            saveShot(app, name);
            EXPECT_THAT(shrunkTexts(app.topPopUp()), IsEmpty()) << qPrintable(name) << " at " << size.width();
        };
        // With 20 symbols listed newest first, indexes 18 and 19 are the two leading tiles: one
        // without a preview, one with a rating. They are set before the restart, which fetches the
        // daily symbol.
        app.site->content.symbols[18]["preview"] = "";
        app.site->content.symbols[19]["rating"] = "3";
        app.restart();
        app.settle();
        check("daily-symbol");
        app.tapText(loc("MORE_USERS_CONTENT"));
        app.openVote(0);
        check("vote");
        // Going back uncovers the browser beneath the vote panel, which is then checked in its
        // turn.
        app.back();
        check("web-content");
        app.back();
        app.openSearch();
        app.takeToast();
        app.search("звёзды");
        app.pickResult(1);
        check("web-search");
    }
}

TEST(DailySymbolJourney, ItComesOnceADayWhateverTheAnswer)
{
    WebJourney app;
    app.restart();
    app.settle();
    ASSERT_NE(findText("Star 3"), nullptr);
    app.tap(find<AppBanner>());
    EXPECT_EQ(app.device.openedLinks.size(), 1);
    // Turning the symbol down uses up the day as well: the restart below must not offer it again.
    app.tapIcon("btn_cancel");
    EXPECT_EQ(app.topPopUp(), nullptr);
    EXPECT_THAT(kindsOn(app.board()), IsEmpty());

    app.restart();
    app.settle();
    EXPECT_EQ(app.topPopUp(), nullptr);

    // 25 hours are 90000 seconds, enough to reach another date at whatever hour the clock stood.
    wallClock().advance(std::chrono::seconds(std::chrono::hours(25)).count());
    app.restart();
    app.settle();
    app.tapText(loc("ADD_TO_BOARD"));
    EXPECT_THAT(kindsOn(app.board()), ElementsAre(ElementKind::Badge, ElementKind::SimpleTextBox));
}

TEST(DailySymbolJourney, ItWaitsForTheSecondStartAndATouchOnItsPictureTakesIt)
{
    SavingJourney app({.firstStart = true, .withSite = true});
    app.settle();
    EXPECT_FALSE(app.site->paths().contains("/getnewsymbol.php"));

    // Added after the first start has been checked, so the symbol is there for the second one.
    app.site->content.addSamples(1);
    app.restart();
    app.settle();
    const Label* title = findAll<Label>(app.topPopUp<NewSymbolPanel>()->body()).front();
    // The picture is reached by its distance from the title, 15% of the stage height: 120 pixels
    // on a stage 800 high.
    app.press(centerOnStage(title) + QPointF(0, 0.15 * Main::STAGE_HEIGHT));
    // A touch on the picture adds a plain Picture, where the button in the test above added a
    // Badge.
    ASSERT_THAT(kindsOn(app.board()), ElementsAre(ElementKind::Picture, ElementKind::SimpleTextBox));
    EXPECT_EQ(find<Picture>()->texName(), app.site->content.symbols[0]["imgpath_small"]);
}

}  // namespace
}  // namespace pictureboard
