#pragma once

#include "services/site/WebItem.h"

#include <QObject>

#include <functional>

namespace pictureboard {

/// The symbol of the day. The text of its pop-up is `symbol.desc`.
struct DailySymbol {
    QString title;
    QString picture;  ///< What the pop-up shows.
    WebSymbolSample symbol;
};

/// Asks the site for the symbol, unless one has arrived within the last day. Its arrival is recorded in the
/// options row; failures pass in silence, and the next start asks again.
void fetchDailySymbolIfDue(QObject* context, std::function<void(const DailySymbol&)> arrived);

}  // namespace pictureboard
