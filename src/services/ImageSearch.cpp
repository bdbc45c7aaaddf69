/*
 * Turns a query into a request for one page of results, and the JSON reply into items for the
 * screen. Both public searches set the start position and meet in searchStart(), which sends the
 * request or reports why not; readReply() then emits the outcome. The quota's count and the start
 * of its window are saved options, so they carry over between runs.
 */
#include "services/ImageSearch.h"

#include "data/Loc.h"
#include "data/Main.h"
#include "display/time/Clock.h"
#include "services/site/Distrust.h"
#include "services/site/SiteRequests.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace pictureboard {
namespace {

constexpr int kPageSize = 10;
constexpr int kShortestQuery = 2;

// Once more than the interval has passed, the count returns to zero and a new window starts now,
// not at a fixed hour.
void beginQuotaWindowIfDue()
{
    const std::chrono::milliseconds now(currentTimeMs());
    if (now - Main::SEARCH_LIMIT > Main::SEARCH_INTERVAL)
        Main::saveOpts({{Option::SearchTimes, 0}, {Option::SearchLimit, qint64(now.count())}});
}

/// Counts the attempt, whether or not the quota admits it.
bool drawOnQuota()
{
    const bool admitted = Main::SEARCH_TIMES <= Main::MAX_SEARCH_TIMES_PRO;
    Main::saveOpt(Option::SearchTimes, qint64(Main::SEARCH_TIMES) + 1);
    return admitted;
}

HttpRequest searchRequest(const QString& query, int start)
{
    const QByteArray fields = encodeForm({{"key", Main::SEARCH_KEY},
                                          {"cx", Main::SEARCH_ENGINE},
                                          {"q", query},
                                          {"searchType", "image"},
                                          {"imgSize", "large"},
                                          {"start", QString::number(start)}});
    return {.url = QUrl(Main::SEARCH_URL + "/customsearch/v1?" + fields), .largestReply = kLargestReply};
}

QList<SearchItem> readItems(const QJsonArray& results)
{
    QList<SearchItem> items;
    for (const QJsonValue result : results) {
        // A reply with more results than a page holds is cut, so that the next page's start still
        // fits.
        if (items.size() == kPageSize)
            break;
        // A missing field reads as an empty string, and the item is kept all the same.
        items.append({.url = safeWebAddress(result["link"].toString()),
                      .urlT = safeWebAddress(result["image"]["thumbnailLink"].toString())});
    }
    return items;
}

}  // namespace

void ImageSearch::search(const QString& query)
{
    m_startPage = 1;
    searchStart(query);
}

void ImageSearch::searchNextPage(const QString& query)
{
    // Positions count from 1, so pages start at 1, 11, 21.
    m_startPage += kPageSize;
    searchStart(query);
}

void ImageSearch::searchStart(const QString& query)
{
    beginQuotaWindowIfDue();
    // The order matters: drawOnQuota() counts as it checks, so it comes last, and a prompt left
    // untouched or a one-letter query costs nothing.
    if (query == loc("SEARCH_TEXT") || query.size() < kShortestQuery) {
        emit notified(loc("ENTER_SEARCH_TEXT"), NotifType::Caution);
    } else if (Main::SEARCH_URL.isEmpty()) {
        emit notified(loc("ERROR_IMAGE"), NotifType::Error);
    } else if (!drawOnQuota()) {
        emit notified(loc("LIMIT_SEARCH_PRO"), NotifType::Caution);
    } else {
        // Reached only by an admitted search; a refused one leaves the call before it running.
        m_call.cancel();
        m_call = sendRequest(searchRequest(query, m_startPage), this,
                             [this](const Result<QByteArray>& reply) { readReply(reply); });
    }
}

void ImageSearch::readReply(const Result<QByteArray>& reply)
{
    const QJsonDocument document = reply ? QJsonDocument::fromJson(*reply) : QJsonDocument();
    // A failed request and a reply that is not a JSON object end alike, and the page shown before
    // stays.
    if (!document.isObject()) {
        emit notified(loc("ERROR_IMAGE"), NotifType::Error);
        return;
    }
    // Without "items" the array is empty: found() still goes out with no items, followed by the
    // notice.
    const QList<SearchItem> items = readItems(document["items"].toArray());
    emit found(items);
    if (items.isEmpty())
        emit notified(loc("NOTHING_FINDED"), NotifType::Info);
}

}  // namespace pictureboard
