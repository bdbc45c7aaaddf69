#include "platform/HttpTransfer.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>

namespace pictureboard {

namespace {

constexpr int kMostRedirects = 10;
constexpr qint64 kChunkSize = 256 << 10;

/// Whether the reply sends the request on to a place that the redirect policy does not follow: one that is
/// not on the web, or less safe, or too many times.
bool isRefusedRedirect(QNetworkReply::NetworkError error)
{
    return error == QNetworkReply::ProtocolUnknownError || error == QNetworkReply::InsecureRedirectError ||
           error == QNetworkReply::TooManyRedirectsError;
}

/// Where the network layer delivers what arrives. It ends with the application.
QThread& networkThread()
{
    static QPointer<QThread> thread;
    if (!thread) {
        thread = new QThread;
        thread->setObjectName("network");
        thread->start();
        qAddPostRoutine([] {
            thread->quit();
            thread->wait();
            delete thread;
        });
    }
    return *thread;
}

/// Where GETs go, whose kept-alive connections serve one after another. Called on the network thread only.
QNetworkAccessManager& sharedNetwork()
{
    static QPointer<QNetworkAccessManager> manager;
    if (!manager) {
        manager = new QNetworkAccessManager;
        QObject::connect(&networkThread(), &QThread::finished, manager, &QObject::deleteLater);
    }
    return *manager;
}

/// A body that can be read only once, so that the network layer fails where it would send it a second time.
class OneTimeBody : public QIODevice {
public:
    explicit OneTimeBody(QByteArray bytes)
        : m_bytes(std::move(bytes))
    {
        open(QIODevice::ReadOnly);
    }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return m_bytes.size() - m_read + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 most) override
    {
        const qint64 count = std::min(most, m_bytes.size() - m_read);
        std::copy_n(m_bytes.constData() + m_read, count, data);
        m_read += count;
        return count;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_read = 0;
};

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request)
    : m_request(std::move(request))
{
}

HttpTransfer::~HttpTransfer()
{
    hangUp();
}

void HttpTransfer::start()
{
    moveToThread(&networkThread());
    QMetaObject::invokeMethod(this, &HttpTransfer::send, Qt::QueuedConnection);
}

void HttpTransfer::send()
{
    QNetworkRequest request(m_request.url);
    // This policy follows redirects to http and https only, and never from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMostRedirects);
    // The network layer reads a compressed reply on however long the application takes to read what it
    // unpacked, so replies are asked for as they are, and one that comes packed all the same is refused.
    request.setRawHeader("Accept-Encoding", "identity");
    if (m_request.body) {
        // A POST may change something on the server, so it goes once, on a connection of its own: a manager
        // of its own keeps no connection that an earlier request left open and the server may be dropping.
        request.setHeader(QNetworkRequest::ContentTypeHeader, m_request.contentType);
        request.setHeader(QNetworkRequest::ContentLengthHeader, m_request.body->size());
        request.setRawHeader("Connection", "close");
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        auto* body = new OneTimeBody(*m_request.body);
        auto* network = new QNetworkAccessManager(this);
        m_reply = network->post(request, body);
        body->setParent(m_reply);  // The reply reads it until it is deleted, also after an abort.
    } else {
        m_reply = sharedNetwork().get(request);
    }
    // The network layer stops reading the socket while this much waits unread. A POST starts only later, and
    // each sending of a request forgets a size that was set before, so it is set again as each one begins.
    const auto holdBack = [this] { m_reply->setReadBufferSize(kChunkSize); };
    holdBack();
    connect(m_reply.data(), &QNetworkReply::socketStartedConnecting, this, holdBack);
    connect(m_reply.data(), &QNetworkReply::requestSent, this, holdBack);
    connect(m_reply.data(), &QNetworkReply::readyRead, this, &HttpTransfer::receive);
    connect(m_reply.data(), &QNetworkReply::finished, this, &HttpTransfer::conclude);
}

bool HttpTransfer::receive()
{
    if (const QByteArray encoding = m_reply->rawHeader("Content-Encoding");
        !encoding.isEmpty() && encoding.compare("identity", Qt::CaseInsensitive) != 0) {
        fail("the reply is in an encoding that was not asked for");
        return false;
    }
    while (m_body.size() <= m_request.largestReply) {
        const QByteArray chunk = m_reply->read(kChunkSize);
        if (chunk.isEmpty())
            return true;
        m_body += chunk;
    }
    fail("the reply is too large");
    return false;
}

void HttpTransfer::conclude()
{
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool isRefusal = status != 0 && status / 100 != 2;
    if (isRefusedRedirect(m_reply->error())) {
        // Another try would be sent to the same place.
        fail("sent on where it is not followed", FailureCause::Unreadable);
    } else if (isRefusal && !m_request.takesAnyStatus) {
        fail(QString("status %1").arg(status));
    } else if (!isRefusal && m_reply->error() != QNetworkReply::NoError) {
        fail(QVariant::fromValue(m_reply->error()).toString());  // Its error text would hold the query.
    } else if (receive()) {
        hangUp();
        emit succeeded(std::exchange(m_body, {}));
    }
}

void HttpTransfer::fail(const QString& reason, FailureCause cause)
{
    hangUp();
    m_body = {};  // Given back at once, not when the application's thread gets round to it.
    emit failed(reason, cause);
}

void HttpTransfer::hangUp()
{
    if (!m_reply)
        return;
    m_reply->disconnect(this);
    m_reply->abort();
    m_reply->deleteLater();
    m_reply = nullptr;
}

}  // namespace pictureboard
