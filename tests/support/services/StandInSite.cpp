/*
 * Answers a test's HTTP requests through one handler: each is recorded, shown to `onRequest`,
 * given a body from `m_bodies` or else from `content`, then sent as it is or spoiled by the fault
 * set for its path. Faults and fixed bodies are looked up by path alone, so they hold for any
 * query or method.
 */
#include "support/services/StandInSite.h"

#include "data/Main.h"
#include "support/data/MainForTests.h"

#include <QTcpSocket>

namespace pictureboard {
namespace {

using Status = QHttpServerResponder::StatusCode;

constexpr auto kContentType = "application/octet-stream";

// With no Content-Length, the reply lasts until the connection closes. The first write sets off
// bytesWritten, and a refill waits for an empty buffer, so at most 256 KiB of filler is queued.
void sendForEver(QTcpSocket* socket)
{
    const auto sendMore = [socket] {
        if (socket->bytesToWrite() == 0)
            socket->write(QByteArray(256 << 10, ' '));
    };
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, sendMore);
    socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
}

void cutOff(QTcpSocket* socket, const QByteArray& body)
{
    // One byte too many is announced, so even an empty body falls short: 10 bytes are announced as
    // 11 and 5 are sent.
    socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size() + 1) + "\r\n\r\n" +
                  body.left(body.size() / 2));
    QMetaObject::invokeMethod(socket, &QTcpSocket::disconnectFromHost, Qt::QueuedConnection);
}

}  // namespace

// `m_port` must stay declared before `content`, whose address is built from it. It is 0 if
// listening failed.
StandInSite::StandInSite(quint16 port)
    : m_port(m_server.listen(QHostAddress::LocalHost, port))
    , content(QString("http://127.0.0.1:%1").arg(m_port))
{
    // No routes are set, so this handler gets every request.
    m_server.setMissingHandler([this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
        serve(request, responder);
    });
}

void StandInSite::standIn() const
{
    MainForTests::edition().ASSETS_URL = MainForTests::edition().SEARCH_URL = address();
    MainForTests::edition().AD_XML_URL = address() + "/xml/";
    MainForTests::edition().AD_IMAGE_URL = address() + "/xml/icons/";
    MainForTests::edition().SEARCH_KEY = "key";
    MainForTests::edition().SEARCH_ENGINE = "engine";
}

void StandInSite::behave()
{
    m_faults.clear();
    m_bodies.clear();
}

QStringList StandInSite::paths() const
{
    QStringList paths;
    for (const SiteRequest& request : requests)
        paths.append(request.path);
    return paths;
}

void StandInSite::serve(const QHttpServerRequest& received, QHttpServerResponder& responder)
{
    const SiteRequest request{.isPost = received.method() == QHttpServerRequest::Method::Post,
                              .path = received.url().path(),
                              .query = received.url().query(QUrl::FullyEncoded),
                              .contentType = received.value("Content-Type"),
                              .body = received.body()};
    requests.append(request);
    if (onRequest)
        onRequest(request);

    // A fixed body bypasses `content`, so nothing is stored. A fault does not: a post answered
    // with status 500 has still been handled.
    const std::optional<QByteArray> answer =
        m_bodies.contains(request.path) ? m_bodies[request.path] : content.answer(request);
    const QByteArray body = answer.value_or("Not found");
    if (!m_faults.contains(request.path)) {
        responder.write(body, kContentType, answer ? Status::Ok : Status::NotFound);
        return;
    }
    switch (m_faults[request.path]) {
    case Fault::ErrorStatus:
        responder.write(body, kContentType, Status::InternalServerError);
        break;
    case Fault::CutOff:
        cutOff(responder.socket(), body);
        break;
    case Fault::Endless:
        sendForEver(responder.socket());
        break;
    case Fault::Silent:
        break;
    case Fault::Malformed:
        responder.write("<html><body>{Out of order<br></html>", "text/html");
        break;
    }
}

}  // namespace pictureboard
