/*
 * Runs each web request as an Exchange owned by the caller's context and passes on at most one
 * outcome. The transfer reports through queued signals; its result, the timeout or a cancel ends
 * the Exchange, whichever comes first.
 */
#include "platform/Http.h"

#include "platform/Disposable.h"
#include "platform/HttpTransfer.h"
#include "platform/PendingWork.h"
#include "platform/Storage.h"

#include <QTimer>

namespace pictureboard {

namespace {

/// One request, from its start to its only outcome, on the application's thread. Its context owns it.
class Exchange : public Disposable {
public:
    Exchange(const HttpRequest& request, QObject* context, Callback<QByteArray> done)
        : Disposable(context)
        , m_address(request.url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo))
        , m_done(std::move(done))
    {
        connect(this, &Disposable::disposing, this, &Exchange::hangUp);
        if (!request.url.isValid() || !isWebAddress(request.url.toString())) {
            // Deferred to the event loop, so that the callback cannot run before sendRequest() has
            // returned.
            QTimer::singleShot(0, this, [this] { fail("not a web address"); });
            return;
        }
        QTimer::singleShot(request.timeout, this, [this] { fail("no answer in time"); });
        m_transfer = new HttpTransfer(request);
        connect(m_transfer, &HttpTransfer::succeeded, this, &Exchange::finish, Qt::QueuedConnection);
        connect(m_transfer, &HttpTransfer::failed, this, &Exchange::fail, Qt::QueuedConnection);
        m_transfer->start();
    }

    // Covers a context that is deleted without being disposed; after an earlier hangUp() there is
    // nothing left to release.
    ~Exchange() override { hangUp(); }

private:
    void fail(const QString& reason, FailureCause cause = FailureCause::Unknown)
    {
        finish(Failure{m_address + ": " + reason, cause});
    }

    void finish(Result<QByteArray> result)
    {
        // hangUp() empties this, so a timeout or a queued result that arrives after the end stops
        // here.
        if (!m_pending)
            return;
        // Keeps work pending until the callback returns, since dispose() releases m_pending
        // through hangUp().
        const PendingWork untilDelivered;
        const bool wanted = !pictureboard::isDisposed(*parent());
        const auto done = std::move(m_done);
        // Ends the request before the callback runs; from here on only local variables are used.
        dispose();
        if (wanted && done)
            done(std::move(result));
    }

    void hangUp()
    {
        m_pending.reset();
        if (!m_transfer)
            return;
        m_transfer->disconnect(this);
        m_transfer->deleteLater();
        m_transfer = nullptr;
    }

    QString m_address;  ///< Without the query, for the messages.
    Callback<QByteArray> m_done;
    std::optional<PendingWork> m_pending{std::in_place};
    HttpTransfer* m_transfer = nullptr;  ///< Lives on the network thread, until this lets go of it.
};

}  // namespace

QByteArray encodeForm(const FormFields& fields)
{
    QByteArrayList pairs;
    // Escaping keeps separators inside a value apart from the real ones: "a b" with "1&2" becomes
    // a%20b=1%262.
    for (const auto& [name, value] : fields)
        pairs += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    return pairs.join('&');
}

HttpRequest formPost(const QUrl& url, const FormFields& fields)
{
    return {.url = url, .body = encodeForm(fields), .contentType = "application/x-www-form-urlencoded"};
}

HttpCall::HttpCall(Disposable* exchange)
    : m_exchange(exchange)
{
}

void HttpCall::cancel()
{
    if (m_exchange)
        m_exchange->dispose();
}

HttpCall sendRequest(const HttpRequest& request, QObject* context, Callback<QByteArray> done)
{
    // With a null or disposed context nothing is sent and the callback is never called.
    if (!Guard(context))
        return HttpCall();
    return HttpCall(new Exchange(request, context, std::move(done)));
}

}  // namespace pictureboard
