#include "services/ImageSearch.h"

#include "data/Loc.h"
#include "display/time/Clock.h"
#include "services/OnlineTest.h"
#include "support/data/MainForTests.h"

namespace pictureboard {
namespace {

using testing::ElementsAre;

class ImageSearchTest : public OnlineTest {
protected:
    ImageSearchTest()
    {
        QObject::connect(&search, &ImageSearch::found, [this](const auto& items) { pages.append(items); });
        QObject::connect(&search, &ImageSearch::notified, [this](const QString& text) { toast = text; });
    }

    /// The toast that the search ends in, if any.
    QString find(const QString& query)
    {
        // Without this, a search that notifies nothing would return the toast of the one before.
        toast.clear();
        search.search(query);
        waitForPendingWork();
        return toast;
    }

    ImageSearch search;
    QList<QList<SearchItem>> pages;
    QString toast;
};

TEST_F(ImageSearchTest, PagesByTenAndShowsOnlyTheLatest)
{
    // Three requests start before any is waited for. The third page begins at 1 + 2 * 10 = 21, and
    // its results alone arrive. The ampersand must be sent as %26, or it would end the q
    // parameter.
    search.search("sea");
    search.searchNextPage("sea");
    search.searchNextPage("sun & sea");
    waitForPendingWork();

    EXPECT_THAT(site.requests,
                testing::Contains(testing::Field(
                    &SiteRequest::query,
                    "key=key&cx=engine&q=sun%20%26%20sea&searchType=image&imgSize=large&start=21")));
    ASSERT_EQ(pages.size(), 1);
    ASSERT_EQ(pages[0].size(), 10);
    EXPECT_EQ(pages[0][0].url, site.address() + "/found/21.png");
    EXPECT_EQ(pages[0][0].urlT, site.address() + "/found/21t.png");
}

TEST_F(ImageSearchTest, AdmitsTwentyOneSearchesADayAcrossRestarts)
{
    EXPECT_EQ(find("a"), loc("ENTER_SEARCH_TEXT"));
    EXPECT_EQ(find(loc("SEARCH_TEXT")), loc("ENTER_SEARCH_TEXT"));
    // The two refused texts above use up nothing: all 21 searches still pass.
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(find("ab"), "");

    data.restart();
    site.standIn();
    // Exactly a day is still too short. The refused search is counted as number 22 but sends no
    // request; one second later the count starts again at 1.
    wallClock().advance(86'400);
    EXPECT_EQ(find("ab"), loc("LIMIT_SEARCH_PRO"));
    EXPECT_EQ(Main::SEARCH_TIMES, 22);
    EXPECT_EQ(site.requests.size(), 21);

    wallClock().advance(1);
    EXPECT_EQ(find("ab"), "");
    EXPECT_EQ(Main::SEARCH_TIMES, 1);
}

TEST_F(ImageSearchTest, AFailureKeepsTheStripAndNoResultsEmptyIt)
{
    using enum StandInSite::Fault;
    for (const auto fault : {ErrorStatus, CutOff, Endless, Malformed}) {
        site.misbehave("/customsearch/v1", fault);
        EXPECT_EQ(find("sea"), loc("ERROR_IMAGE"));
    }
    site.behave();
    EXPECT_EQ(find("nothing"), loc("NOTHING_FINDED"));
    // The four failures added no page; the search without results added one empty page.
    EXPECT_THAT(pages, ElementsAre(testing::IsEmpty()));

    MainForTests::edition().SEARCH_URL.clear();
    EXPECT_EQ(find("sea"), loc("ERROR_IMAGE"));
}

TEST_F(ImageSearchTest, ResultsCannotNameTheUsersFiles)
{
    site.answerWith(
        "/customsearch/v1",
        R"({"items": [{"link": "app-storage:/boards/a.jpg", "image": {"thumbnailLink": "/a"}}, 7]})");
    find("sea");
    ASSERT_EQ(pages.value(0).size(), 2);
    // Both items keep their place in the page, and the joined text is empty only if none of the
    // three addresses was taken over.
    EXPECT_EQ(pages[0][0].url + pages[0][0].urlT + pages[0][1].url, "");
}

}  // namespace
}  // namespace pictureboard
