#pragma once

#include "platform/Http.h"
#include "services/site/WebItem.h"

namespace pictureboard {

enum class WebOrder { Date, Rating };

struct WebPage {
    /// From 1, as the site named it, even past `pages`: the page bar shows that as no page. 0 when the site
    /// does not say.
    int page = 0;
    int pages = 0;
    QList<WebItem> items;
};

/// Which page of the site's symbols or boards is wanted, in which order. The mode and each mode's page are
/// remembered for the run; the order begins by date. After any change, call request().
class WebList {
public:
    WebMode mode() const { return Main::LAST_WEB_MODE; }
    void setMode(WebMode mode) { Main::rememberWebMode(mode); }
    void setOrder(WebOrder order) { m_order = order; }
    void setPage(int page);

    /// Ends the request before it, so the latest wins. A failure is for the toast "ERROR_SERVER", but for a
    /// reply that cannot be read, whose cause is Unreadable. The request goes on for as long as its context
    /// lives.
    void request(QObject* context, const Callback<WebPage>& done);

private:
    int rememberedPage() const;

    WebOrder m_order = WebOrder::Date;
    HttpCall m_call;
};

}  // namespace pictureboard
