#include "browsers/web/SearchPanel.h"
#include "controls/popups/ScreenPreloader.h"
#include "crop/CropPanel.h"
#include "elements/Picture.h"
#include "support/app/WebJourney.h"

namespace pictureboard {
namespace {

TEST(WebSearchJourney, AFoundPictureIsCroppedOntoTheBoard)
{
    WebJourney app;
    app.openSearch();
    EXPECT_EQ(app.takeToast(), loc("START_SEARCH"));
    EXPECT_FALSE(static_cast<Button*>(findIcon("btn_next"))->isEnabled());
    app.tapIcon("btn_search");
    EXPECT_EQ(app.takeToast(), loc("ENTER_SEARCH_TEXT"));

    app.search("stars");
    app.pickResult(0);
    EXPECT_NE(app.searchPreview(), nullptr);
    app.tapIcon("btn_next");
    EXPECT_EQ(app.searchPreview(), nullptr);
    // Picking the same result twice must ask the site for its picture once.
    app.pickResult(2);
    app.pickResult(2);
    EXPECT_EQ(app.site->paths().count("/found/13.png"), 1);

    app.tap(app.searchPreview());
    EXPECT_EQ(app.topPopUp<SearchPanel>(), nullptr);
    ASSERT_NE(app.topPopUp<CropPanel>(), nullptr);
    app.tapIcon("btn_save");
    ASSERT_TRUE(app.advanceUntil([&] { return !app.topPopUp(); }));
    app.waitForSlide();
    ASSERT_EQ(app.board().sceneElements().size(), 1);
    // The hue that marks picture 13: 31 * 13 is 403, and 403 % 360 gives 43.
    const Rgb star = QColor::fromHsv(31 * 13 % 360, 200, 235).rgb() & kWhite;
    EXPECT_THAT(app.pixel(centerOnStage(find<Picture>())), IsNearColor(star, 4));

    app.openSearch();
    EXPECT_EQ(app.takeToast(), "") << "the hint is given once";
    app.search("stars");
    app.search("nothing");
    EXPECT_EQ(app.takeToast(), loc("NOTHING_FINDED"));
    EXPECT_EQ(find<ListBase>()->count(), 0);
}

TEST(WebSearchJourney, ThePictureOfTheLatestPickComesThoughTheBusyScreenWasClosed)
{
    WebJourney app;
    app.openSearch();
    app.takeToast();
    app.search("stars");
    app.site->misbehave("/found/1.png", StandInSite::Fault::Silent);
    // The first picture gets no reply, so the busy screen stays up long enough to be cancelled.
    app.setWaitsForWork(false);
    app.pickResult(0);
    ASSERT_NE(app.topPopUp<ScreenPreloader>(), nullptr);
    app.tapIcon("btn_cancel");

    // Closes the busy screen again, this time just as the second picture is requested. Its preview
    // must still appear.
    app.site->onRequest = [](const SiteRequest& request) {
        if (request.path == "/found/2.png")
            popUps().closeTopLevel();
    };
    app.pickResult(1);
    app.setWaitsForWork(true);
    app.settle();
    EXPECT_EQ(app.takeToast(), "") << "the silent request was ended, and did not run out of time";
    EXPECT_NE(app.searchPreview(), nullptr);
}

}  // namespace
}  // namespace pictureboard
