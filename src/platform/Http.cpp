#include "platform/Http.h"

#include "platform/Disposable.h"
#include "platform/PendingWork.h"
#include "platform/Storage.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace pictureboard {

namespace {

constexpr int kMostRedirects = 10;
constexpr qint64 kChunkSize = 256 << 10;

QNetworkAccessManager& network()
{
    static QPointer<QNetworkAccessManager> manager;
    if (!manager) {
        manager = new QNetworkAccessManager;
        qAddPostRoutine([] { delete manager; });  // Its thread has to end while there is an application.
    }
    return *manager;
}

/// One request, from its start to its only outcome. Its context owns it.
class Exchange : public Disposable {
public:
    Exchange(HttpRequest request, QObject* context, Callback<QByteArray> done)
        : Disposable(context)
        , m_request(std::move(request))
        , m_done(std::move(done))
    {
        connect(this, &Disposable::disposing, this, &Exchange::hangUp);
        if (!m_request.url.isValid() || !isWebAddress(m_request.url.toString())) {
            QTimer::singleShot(0, this, [this] { fail("not a web address"); });
            return;
        }
        QTimer::singleShot(m_request.timeout, this, [this] { fail("no answer in time"); });
        send();
    }

    ~Exchange() override { hangUp(); }

private:
    void send()
    {
        QNetworkRequest request(m_request.url);
        // This policy follows redirects to http and https only, and never from https to http.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setMaximumRedirectsAllowed(kMostRedirects);
        if (m_request.body)
            request.setHeader(QNetworkRequest::ContentTypeHeader, m_request.contentType);
        m_reply = m_request.body ? network().post(request, *m_request.body) : network().get(request);
        m_reply->setReadBufferSize(kChunkSize);
        connect(m_reply.data(), &QNetworkReply::readyRead, this, &Exchange::receive);
        connect(m_reply.data(), &QNetworkReply::finished, this, &Exchange::conclude);
    }

    /// Whether the reply is still within its limit.
    bool receive()
    {
        while (m_body.size() <= m_request.largestReply) {
            const QByteArray chunk = m_reply->read(kChunkSize);
            if (chunk.isEmpty())
                return true;
            m_body += chunk;
        }
        fail("the reply is too large");
        return false;
    }

    void conclude()
    {
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const bool isRefusal = status != 0 && status / 100 != 2;
        if (isRefusal && !m_request.takesAnyStatus)
            fail(QString("status %1").arg(status));
        else if (!isRefusal && m_reply->error() != QNetworkReply::NoError)
            fail(QVariant::fromValue(m_reply->error()).toString());  // Its error text would hold the query.
        else if (receive())
            finish(m_body);
    }

    void fail(const QString& reason)
    {
        finish(Failure{m_request.url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo) + ": " + reason});
    }

    void finish(Result<QByteArray> result)
    {
        if (!m_pending)
            return;
        const PendingWork untilDelivered;
        const bool wanted = !pictureboard::isDisposed(*parent());
        const auto done = std::move(m_done);
        dispose();
        if (wanted && done)
            done(std::move(result));
    }

    void hangUp()
    {
        m_pending.reset();
        if (!m_reply)
            return;
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
        m_reply = nullptr;
    }

    HttpRequest m_request;
    Callback<QByteArray> m_done;
    std::optional<PendingWork> m_pending{std::in_place};
    QPointer<QNetworkReply> m_reply;
    QByteArray m_body;
};

}  // namespace

QByteArray encodeForm(const FormFields& fields)
{
    QByteArrayList pairs;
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
    if (!Guard(context))
        return HttpCall();
    return HttpCall(new Exchange(request, context, std::move(done)));
}

}  // namespace pictureboard
