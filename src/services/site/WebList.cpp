/*
 * Fetches one page of the site's symbols or boards and delivers it through a callback as a WebPage
 * or a failure. request() settles the page number, sends the form and hands the XML reply to
 * readPage(). Mode and page live in Main, while the object itself holds only the order and the
 * running call.
 */
#include "services/site/WebList.h"

#include "data/StoredValues.h"
#include "services/site/SiteRequests.h"

namespace pictureboard {
namespace {

constexpr int kMostPages = 9999;
constexpr int kMostItems = 100;

std::optional<WebPage> readPage(WebMode mode, const QByteArray& reply)
{
    const auto document = readXmlRecords(reply, mode == WebMode::Symbol ? "symbol" : "board", kMostItems);
    if (!document)
        return std::nullopt;
    // Bounds what the site claims: 20000 pages become 9999, and -3 becomes 0.
    WebPage page{.pages = std::clamp(storedWhole(document->header["pages"]), 0, kMostPages)};
    page.page = std::clamp(storedWhole(document->header["page"]), 0, kMostPages);
    for (const XmlFields& record : document->records)
        page.items.append(readWebItem(mode, record));
    return page;
}

}  // namespace

void WebList::setPage(int page)
{
    Main::rememberWebPage(page);
}

void WebList::request(QObject* context, const Callback<WebPage>& done)
{
    // Stored before the query reads it back, so that the page sent is the one remembered; a
    // remembered 0 is asked for as 1.
    setPage(std::clamp(rememberedPage(), 1, kMostPages));
    const QByteArray query = encodeForm({{"lang", Main::LOCALE},
                                         {"order", m_order == WebOrder::Date ? "date" : "rating"},
                                         {"page", QString::number(rememberedPage())}});
    const QString path = mode() == WebMode::Symbol ? "/getusersymbols.php" : "/getboards.php";

    m_call.cancel();
    // The mode is captured at sending, so a later setMode() cannot make this reply be read with
    // the other record name.
    m_call =
        sendRequest(sitePost(path, query), context, [mode = mode(), done](const Result<QByteArray>& reply) {
            if (!reply)
                done(reply.failure());
            else if (const std::optional<WebPage> page = readPage(mode, *reply))
                done(*page);
            else
                done(Failure{"The list cannot be read", FailureCause::Unreadable});
        });
}

int WebList::rememberedPage() const
{
    return mode() == WebMode::Symbol ? Main::LAST_SYMBOL_PAGE : Main::LAST_TEMPLATE_PAGE;
}

}  // namespace pictureboard
