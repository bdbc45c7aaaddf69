/*
 * Compares the clock with the stored last visit and, when more than a day lies between, posts a
 * request and hands the parsed reply to the callback. The visit is stored only after a JSON object
 * has arrived, so a failed or unreadable reply leaves the next call due.
 */
#include "services/site/DailySymbol.h"

#include "data/StoredValues.h"
#include "display/time/Clock.h"
#include "services/site/Distrust.h"
#include "services/site/SiteRequests.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace pictureboard {
namespace {

constexpr std::chrono::milliseconds DAILY_SYMBOL_PERIOD = std::chrono::days(1);
constexpr int kStoredDigits = 12;

// Renames the reply's fields to the keys that readWebSymbol() looks up, "desc" to "content" for
// instance, so that the symbol is cleaned there like a record of the browser.
DailySymbol readDailySymbol(const QJsonObject& reply)
{
    const auto text = [&reply](const char* key) { return reply[key].toVariant().toString(); };
    const WebSymbolSample symbol = readWebSymbol({{"type", text("type")},
                                                  {"content", text("desc")},
                                                  {"imgpath", text("atlas")},
                                                  {"imgpath_small", text("imgpath_small")},
                                                  {"xmlpath", text("xml")},
                                                  {"colors", text("colors")},
                                                  {"gradients", text("gradients")}});
    // The atlas has already been through safeAddress() in readWebSymbol(); the preview has not, so
    // it is checked here.
    return {.title = safeLabel(text("title")),
            .picture = symbol.type == WebSymbolType::MultiLayer ? safeAddress(text("preview")) : symbol.atlas,
            .symbol = symbol};
}

}  // namespace

void fetchDailySymbolIfDue(QObject* context, std::function<void(const DailySymbol&)> arrived)
{
    // Keeps the last 12 digits: 1700000000000 becomes 700000000000. The stored visit has the same
    // form, so the two can be subtracted.
    const QString now = QString::number(currentTimeMs()).right(kStoredDigits);
    const bool due = storedNumber(now) - storedNumber(Main::LAST_VISIT) > double(DAILY_SYMBOL_PERIOD.count());
    if (!due)
        return;

    const HttpRequest request = sitePost("/getnewsymbol.php", encodeForm({{"lang", Main::LOCALE}}));
    sendRequest(request, context, [now, arrived = std::move(arrived)](const Result<QByteArray>& reply) {
        const QJsonDocument document = reply ? QJsonDocument::fromJson(*reply) : QJsonDocument();
        if (!document.isObject())
            return;
        Main::saveOpt(Option::LastVisit, now);
        arrived(readDailySymbol(document.object()));
    });
}

}  // namespace pictureboard
