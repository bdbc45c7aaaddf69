#include "data/Loc.h"
#include "display/time/Clock.h"
#include "services/OnlineTest.h"
#include "services/site/DailySymbol.h"
#include "services/site/Vote.h"
#include "support/data/MainForTests.h"

namespace pictureboard {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;
using Browsing = OnlineTest;

TEST_F(Browsing, RemembersTheModeAndItsPageButNotTheOrder)
{
    // With two to a page, the site's three symbols make two pages.
    site.content.pageSize = 2;
    WebList list;
    // The first star opens the optional that says whether an answer came, the second the result,
    // which may be a failure.
    const WebPage first = **request(list);
    EXPECT_EQ(std::tuple(first.page, first.pages, first.items.size()), std::tuple(1, 2, 2));
    list.setPage(2);
    list.setOrder(WebOrder::Rating);
    request(list);
    // Templates start at their own page 1 but keep the order chosen for symbols.
    list.setMode(WebMode::Template);
    request(list);
    list.setMode(WebMode::Symbol);
    // A new list finds symbol mode and page 2 again but is back to ordering by date.
    WebList reopened;
    request(reopened);

    QStringList asked;
    for (const SiteRequest& request : site.requests)
        asked.append(request.path + '?' + request.query);
    EXPECT_THAT(asked, ElementsAre("/getusersymbols.php?lang=en&order=date&page=1",
                                   "/getusersymbols.php?lang=en&order=rating&page=2",
                                   "/getboards.php?lang=en&order=rating&page=1",
                                   "/getusersymbols.php?lang=en&order=date&page=2"));
}

TEST_F(Browsing, TheLatestRequestWins)
{
    WebList list;
    // The second request replaces this one, so its callback must not run; the empty page below is
    // the templates' answer.
    list.request(&context, [](const auto&) { ADD_FAILURE(); });
    list.setMode(WebMode::Template);
    EXPECT_TRUE((*request(list))->items.isEmpty());
}

TEST_F(Browsing, ASymbolNamesTheFilesOfItsTypeAndScale)
{
    const auto filesOfSymbols = [this] {
        WebList list;
        const WebPage page = **request(list);
        QStringList files;
        for (const WebItem& item : page.items) {
            const auto& symbol = std::get<WebSymbolSample>(item.sample);
            // The space comes before the second name, so a symbol without an xml file ends in a
            // space, as in "2.png ".
            files.append(QUrl(symbol.atlas).fileName() + QUrl(symbol.xml).fileName().prepend(' '));
        }
        return files;
    };
    EXPECT_THAT(filesOfSymbols(), ElementsAre("3.png layers.xml", "2.png ", "1s.png "));
    // Only the last symbol's file depends on the scale: 1s.png before, 1.png at 2.
    MainForTests::metrics().APP_SCALE = 2;
    EXPECT_THAT(filesOfSymbols(), ElementsAre("3.png layers.xml", "2.png ", "1.png "));
}

TEST_F(Browsing, AVoteSendsWhatItHasAndThanksOnce)
{
    const QString rating = "/wp-admin/admin-ajax.php";
    const QString review = "/app-comments-post.php";
    // No stars and no text each mean that there is nothing of that kind to send; with both given,
    // the rating goes first.
    const std::tuple<int, QString, QStringList> cases[] = {
        {0, "", {}}, {4, "", {rating}}, {0, "Nice", {review}}, {5, "A+ & 100%", {rating, review}}};
    for (const auto& [stars, text, paths] : cases) {
        site.requests.clear();
        int thanks = 0;
        sendVote({.id = "1", .nonce = "nonce1"}, stars, text, &context, [&] { ++thanks; });
        waitForPendingWork();
        EXPECT_EQ(site.paths(), paths);
        EXPECT_EQ(thanks, paths.isEmpty() ? 0 : 1);
    }
    // Each round clears the requests, so these are the last case's. The nonce travels in a field
    // whose name contains the id.
    EXPECT_THAT(site.requests[0].query.toStdString(),
                MatchesRegex("action=postratings&pid=1&rate=5&postratings_1_nonce=nonce1&_=[0-9]{10}"));
    // This is the mean of the two ratings sent above, 4 and 5.
    EXPECT_EQ(site.content.symbols[0]["rating"], "4.5");
    EXPECT_EQ(
        site.content.reviews.last(),
        (Fields{
            {"id", "1"}, {"nonce", "nonce1"}, {"author", loc("COMMENT_AUTHOR")}, {"comment", "A+ & 100%"}}));
}

TEST_F(Browsing, TheSymbolOfTheDayComesOnceADay)
{
    QList<DailySymbol> arrived;
    // Acts out a new start after the given time and returns how many symbols have arrived in all,
    // not in this start alone.
    const auto startAfter = [&](double seconds) {
        wallClock().advance(seconds);
        data.restart();
        site.standIn();
        fetchDailySymbolIfDue(&context, [&](const DailySymbol& symbol) { arrived.append(symbol); });
        waitForPendingWork();
        return arrived.size();
    };
    EXPECT_EQ(startAfter(0), 1);
    // Exactly a day later is still too early; one second more makes the next symbol due.
    EXPECT_EQ(startAfter(86'400), 1);
    EXPECT_EQ(startAfter(1), 2);

    EXPECT_EQ(site.requests[0].query, "lang=en");
    EXPECT_EQ(arrived[0].title, "Star 3");
    EXPECT_EQ(arrived[0].picture, site.content.symbols[2]["preview"]);
    EXPECT_EQ(arrived[0].symbol.type, WebSymbolType::MultiLayer);
    EXPECT_EQ(arrived[0].symbol.colors, site.content.symbols[2]["colors"]);
    EXPECT_EQ(arrived[0].symbol.gradients, site.content.symbols[2]["gradients"]);
}

}  // namespace
}  // namespace pictureboard
