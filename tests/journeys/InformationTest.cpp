/*
 * Plays the information panel the way a user would, with menu picks, taps and drags on a Journey,
 * and reads the results from the widgets found on the stage. The carousel and its dots are moved
 * in turn and compared, link lists are opened, closed and filled by a feed that comes late, and
 * starting the tutorial is set against a plain close. A Journey made with withSite has a site
 * whose content can change in mid-test; requestFeed() and then settle() bring that change into an
 * open list.
 */
#include "data/Main.h"
#include "dialogs/information/InformationLinks.h"
#include "dialogs/information/InformationPanel.h"
#include "elements/Picture.h"
#include "kit/ranges/PageIndicator.h"
#include "support/app/Scenes.h"
#include "support/controls/TestScreen.h"
#include "support/data/MainForTests.h"

namespace pictureboard {
namespace {

TEST(Information, TheCarouselAndItsDotsFollowEachOther)
{
    Journey app;
    app.pick(MenuCommand::Information);
    const auto* carousel = find<ListBase>();
    const auto* dots = find<PageIndicator>();
    // A pixel at the left edge just under the header gives the colour of the surround. The
    // carousel's centre has to differ from it, so a page that draws no picture fails.
    const QPointF beside(1, Main::HEADER_HEIGHT + 1);
    const auto showsAPicture = [&] { return app.pixel(centerOnStage(carousel)) != app.pixel(beside); };
    EXPECT_TRUE(showsAPicture());

    app.drag({700, 400}, {200, 400});
    app.advance(1);
    EXPECT_EQ(dots->selectedIndex(), 1);

    app.tap(dots->localToGlobal(dots->dotCenter(4)));
    app.advance(1);
    // Page n rests at n carousel widths, so the equality also fails while the carousel is still
    // moving.
    EXPECT_EQ(carousel->scrollPosition(), 4 * carousel->width());
    EXPECT_EQ(dots->selectedIndex(), 4);
    EXPECT_TRUE(showsAPicture());
}

TEST(Information, LinksOpenOnTheDeviceAndATouchBesideTheirListClosesIt)
{
    Journey app({.withSite = true});
    MainForTests::edition().APP_URL = "https://store.example/page";
    app.pick(MenuCommand::Information);
    app.tapText(loc("ADV_RATE"));
    app.tapText(loc("ADV_WWW"));
    app.tapText(loc("LINK_SITE"));
    // ADV_WWW only opens a list, so it may add no link of its own between the two expected here,
    // which are compared in order.
    EXPECT_EQ(app.device.openedLinks, QList<QUrl>({Main::APP_URL, app.site->address()}));

    app.tap({20, 400});
    EXPECT_EQ(app.topPopUp<InformationLinks>(), nullptr);
    app.tapText(loc("ADV_WWW"));
    EXPECT_EQ(app.topPopUp<InformationLinks>()->selectedIndex(), 0);
    app.back();

    // A feed that answers late fills the list that is open.
    app.tapText(loc("ADV_APPS"));
    EXPECT_EQ(app.topPopUp<InformationLinks>()->count(), 0);
    app.site->content.addSamples();
    linkLists().requestFeed();
    app.settle();
    EXPECT_GT(app.topPopUp<InformationLinks>()->count(), 0);
}

TEST(Information, AListWithoutLinksSaysSoUntilTheyArrive)
{
    for (const QString& locale : Main::EDITIONS) {
        SCOPED_TRACE(locale.toStdString());
        Journey app({.locale = locale, .withSite = true});
        app.pick(MenuCommand::Information);
        app.tapText(loc("ADV_APPS"));
        const auto* list = app.topPopUp<InformationLinks>();
        ASSERT_EQ(list->count(), 0);
        const DisplayObject* line = findText(loc("NO_LINKS_YET"));
        ASSERT_TRUE(line);
        EXPECT_TRUE(list->boundsIn(nullptr).contains(line->boundsIn(nullptr)));
        saveShot(app, "information-no-links");

        app.site->content.addSamples();
        linkLists().requestFeed();
        app.settle();
        // The list is the object held since before the feed, so the rows must arrive without it
        // being opened again.
        EXPECT_GT(list->count(), 0);
        EXPECT_FALSE(findText(loc("NO_LINKS_YET")));
    }
}

TEST(Information, OnlyTheTutorialEntryStartsANewBoard)
{
    Journey app;
    // The guard turns false once the picture is destroyed, which lets the test ask about it after
    // the board is emptied.
    const Guard<Element> picture = app.board().placeElement(std::make_unique<Picture>("01_00"), {640, 400});
    MainForTests::run().TEMPLATE = "0123456789AB";

    app.pick(MenuCommand::Information);
    app.tapIcon("btn_cancel");
    app.waitForSlide();
    EXPECT_TRUE(picture);
    EXPECT_TRUE(Main::TEMPLATE);

    startTutorial(app);
    EXPECT_EQ(app.topPopUp<InformationLinks>(), nullptr);
    EXPECT_EQ(app.topPopUp<InformationPanel>(), nullptr);
    EXPECT_FALSE(picture);
    EXPECT_FALSE(Main::TEMPLATE);
}

}  // namespace
}  // namespace pictureboard
