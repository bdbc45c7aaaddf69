#pragma once

#include "platform/Disposable.h"
#include "platform/Result.h"

#include <QUrl>

#include <chrono>
#include <optional>

namespace pictureboard {

/// A GET, or a POST when it has a body. Only http and https are spoken, also after a redirect. A POST may
/// change something on the server, so it is sent once: a connection that breaks before the answer makes it
/// fail.
struct HttpRequest {
    QUrl url;
    std::optional<QByteArray> body;
    QByteArray contentType;
    std::chrono::milliseconds timeout = std::chrono::seconds(30);  ///< For the whole exchange.
    qint64 largestReply =
        32 << 20;                 ///< In bytes, held however busy the application is. Nothing comes packed.
    bool takesAnyStatus = false;  ///< Whether a reply outside 2xx is delivered too.
};

using FormFields = QList<std::pair<QString, QString>>;

/// The fields as "a=1&b=2", for a query or a form's body.
QByteArray encodeForm(const FormFields& fields);
/// A POST of the fields as application/x-www-form-urlencoded.
HttpRequest formPost(const QUrl& url, const FormFields& fields);

/// A handle on a request under way. Letting go of it does not end the request.
class HttpCall {
public:
    explicit HttpCall(Disposable* exchange = nullptr);

    /// Ends the request, if it is still under way, without calling its callback.
    void cancel();

private:
    Guard<Disposable> m_exchange;
};

/// Delivers the body of a reply that the request takes; anything else is a failure, whose message never holds
/// the query. The callback is never called before this returns. The request ends with its context.
HttpCall sendRequest(const HttpRequest& request, QObject* context, Callback<QByteArray> done);

}  // namespace pictureboard
