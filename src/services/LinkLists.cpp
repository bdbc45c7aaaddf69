/*
 * Builds the link lists of the information screen. The applications come from a feed fetched once,
 * with the build settings as the fallback, and are kept; the other two lists are put together anew
 * at each call. Every list passes through leadingSomewhere(), so an empty address is the way to
 * leave an entry out.
 */
#include "services/LinkLists.h"

#include "data/Loc.h"
#include "data/Main.h"
#include "services/site/Distrust.h"
#include "services/site/SiteRequests.h"
#include "services/site/XmlRecords.h"

#include <QCoreApplication>

namespace pictureboard {
namespace {

// A marker rather than an address. It is not empty, so the entry survives the filter.
constexpr auto kTutorialLink = "###";
constexpr auto kMailScheme = "mailto:";
constexpr int kMostFeedRows = 50;

QList<LinkItem> leadingSomewhere(QList<LinkItem> items)
{
    items.removeIf([](const LinkItem& item) { return item.url.isEmpty(); });
    return items;
}

LinkItem localEntry(const QString& key, const QString& icon, const QString& url)
{
    return {loc(key), loc(key + "_DESC"), icon, url};
}

QList<LinkItem> localApps()
{
    QList<LinkItem> apps;
    for (const QString& setting : std::as_const(Main::OTHER_APPS)) {
        // "A|B|c.png|d" gives name A, description B, icon c.png in the locale's folder and address
        // d. Missing fields read as empty, so a setting without the fourth is dropped.
        const QStringList fields = setting.split('|');
        apps.append(
            {fields.value(0), fields.value(1), Main::LOCALE + "/adv/" + fields.value(2), fields.value(3)});
    }
    return leadingSomewhere(apps);
}

/// A mail link loses its query, through which some mail programs let it attach the user's files.
QString safeLink(const QString& text)
{
    // "mailto:x?attach=y" becomes "mailto:x".
    return text.startsWith(kMailScheme) ? safeLabel(text.section('?', 0, 0)) : safeWebAddress(text);
}

QList<LinkItem> feedApps(const QList<XmlFields>& rows)
{
    QList<LinkItem> apps;
    for (const XmlFields& row : rows) {
        // The list is for other applications, so the row with this one's id is skipped.
        if (row["id"].trimmed() == Main::AD_ID)
            continue;
        apps.append({.name = safeLabel(row["name"]),
                     .desc = safeLabel(row["desc"]),
                     .icon = safeWebAddress(Main::AD_IMAGE_URL + row["icon"].trimmed()),
                     .url = safeLink(row["url"].trimmed())});
    }
    return leadingSomewhere(apps);
}

}  // namespace

bool LinkItem::startsTutorial() const
{
    return url == kTutorialLink;
}

void LinkLists::requestFeed()
{
    // With store "shop" and locale "en" the file is "shop_en.xml". As any status is taken, it is
    // the body that decides: one that does not read as records leads to the build settings.
    const HttpRequest request{.url = QUrl(Main::AD_XML_URL + Main::STORE + '_' + Main::LOCALE + ".xml"),
                              .largestReply = kLargestReply,
                              .takesAnyStatus = true};
    // Until the reply is handled, the collection is empty.
    m_apps.clear();
    m_feedCall.cancel();
    m_feedCall = sendRequest(request, this, [this](const Result<QByteArray>& reply) {
        const auto feed = reply ? readXmlRecords(*reply, "row", kMostFeedRows) : std::nullopt;
        // A feed that can be read but yields no entries gives an empty list, not the local one.
        m_apps = feed ? feedApps(feed->records) : localApps();
        emit appCollectionFilled();
    });
}

QList<LinkItem> LinkLists::webCollection() const
{
    // The bare scheme would pass the filter as an address, so a missing mail address must give an
    // empty string.
    const QString mail = Main::CONTACT_MAIL.isEmpty() ? QString() : kMailScheme + Main::CONTACT_MAIL;
    return leadingSomewhere({localEntry("LINK_SITE", Main::LOCALE + "/adv/btn_web.png", Main::ASSETS_URL),
                             localEntry("LINK_MAIL", Main::LOCALE + "/adv/btn_mail.png", mail)});
}

QList<LinkItem> LinkLists::tutCollection() const
{
    return leadingSomewhere(
        {localEntry("LINK_GUIDE", "assets/tutorial/youtube.jpg", Main::GUIDE_VIDEO_URL),
         localEntry("LINK_TUTORIAL", "assets/tutorial/tutor.jpg", kTutorialLink),
         localEntry("LINK_WEIGHT", Main::LOCALE + "/info/loseweight.jpg", Main::WEIGHT_VIDEO_URL),
         localEntry("LINK_LOVE", Main::LOCALE + "/info/love.jpg", Main::LOVE_VIDEO_URL)});
}

// The first call must come after the application object exists, or the lists get no owner. The
// reference is good only as long as that object lives.
LinkLists& linkLists()
{
    // The application owns the lists, so that a request still under way does not outlive it.
    static auto* lists = new LinkLists(QCoreApplication::instance());
    return *lists;
}

}  // namespace pictureboard
