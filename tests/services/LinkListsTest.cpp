#include "services/LinkLists.h"

#include "services/OnlineTest.h"
#include "support/data/MainForTests.h"

namespace pictureboard {
namespace {

using testing::ElementsAre;

class LinkListsTest : public OnlineTest {
protected:
    QList<LinkItem> apps()
    {
        lists.requestFeed();
        waitForPendingWork();
        return lists.appCollection();
    }

    // Also checks that the items have names, so a comparison of links covers that too.
    static QStringList linksOf(const QList<LinkItem>& items)
    {
        QStringList links;
        for (const LinkItem& item : items) {
            EXPECT_FALSE(item.name.isEmpty());
            links.append(item.url);
        }
        return links;
    }

    LinkLists lists;
};

TEST_F(LinkListsTest, TheFeedListsTheOtherApplications)
{
    // A row without a description must still give an entry, with an empty text in its place.
    site.content.feedRows[0].remove("desc");
    const QString icons = site.address() + "/xml/icons/";
    EXPECT_THAT(apps(),
                ElementsAre(LinkItem{"Application 3", "", icons + "3.png", "https://example.org/apps/3"},
                            LinkItem{"Application 7", "Another application of ours", icons + "7.png",
                                     "https://example.org/apps/7"}));
    EXPECT_THAT(site.paths(), ElementsAre("/xml/google_en.xml"));
}

TEST_F(LinkListsTest, TheFeedLinksOnlyToTheWebAndToMail)
{
    // Of seven rows two remain. The mail link loses its query, so a feed cannot add an attachment
    // to the user's message.
    site.content.feedRows.clear();
    for (const auto* link : {"file:///usr/bin/yes", "###", "", "/bin/sh", "smb://host/a",
                             "http://example.org", "mailto:a@example.org?attach=/etc/passwd"})
        site.content.feedRows.append({{"name", "Name"}, {"url", link}});
    EXPECT_THAT(linksOf(apps()), ElementsAre("http://example.org", "mailto:a@example.org"));
}

TEST_F(LinkListsTest, OnlyAFailedFeedGivesWayToTheLocalList)
{
    // An entry holds name, description, icon and link, parted by bars. The second has three parts
    // and so no link, and never shows up.
    MainForTests::edition().OTHER_APPS =
        QStringList{"Local|Ours|local.png|https://example.org/local", "Unreleased|Ours|soon.png"};
    // A feed without rows was still read, so the local list must not replace it.
    site.content.feedRows.clear();
    EXPECT_TRUE(apps().isEmpty());

    using enum StandInSite::Fault;
    site.misbehave("/xml/google_en.xml", ErrorStatus);
    EXPECT_TRUE(apps().isEmpty()) << "a feed that can be read counts, whatever its status";

    for (const auto fault : {CutOff, Endless, Malformed}) {
        site.misbehave("/xml/google_en.xml", fault);
        EXPECT_THAT(apps(),
                    ElementsAre(LinkItem{"Local", "Ours", "en/adv/local.png", "https://example.org/local"}));
    }
}

TEST_F(LinkListsTest, HoldOnlyEntriesThatLeadSomewhere)
{
    // After the restart the feed yields nothing, the web list is empty, and the single tutorial
    // entry is the one that starts the tutorial.
    data.restart();
    EXPECT_TRUE(apps().isEmpty());
    EXPECT_TRUE(lists.webCollection().isEmpty());
    EXPECT_THAT(lists.tutCollection(), ElementsAre(testing::Property(&LinkItem::startsTutorial, true)));

    // The same object returned an empty web list a moment ago, so the settings have to be read at
    // the time of the call and not when the object is made.
    MainForTests::edition().ASSETS_URL = "http://site";
    MainForTests::edition().CONTACT_MAIL = "us@site";
    MainForTests::edition().GUIDE_VIDEO_URL = "http://guide";
    MainForTests::edition().WEIGHT_VIDEO_URL = "http://weight";
    MainForTests::edition().LOVE_VIDEO_URL = "http://love";
    const QList<LinkItem> entries = lists.webCollection() + lists.tutCollection();
    // The web list comes first, with the mail address turned into a mailto link. The mark ###
    // keeps its place between the tutorials' addresses, though a feed row with that link is
    // refused.
    EXPECT_THAT(linksOf(entries), ElementsAre("http://site", "mailto:us@site", "http://guide", "###",
                                              "http://weight", "http://love"));
    for (const LinkItem& entry : entries)
        EXPECT_TRUE(fileExists(entry.icon)) << qPrintable(entry.icon);
}

}  // namespace
}  // namespace pictureboard
