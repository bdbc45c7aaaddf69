#include "platform/Http.h"

#include "platform/ImageLoading.h"
#include "support/platform/Waiting.h"

#include <QBuffer>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <gmock/gmock.h>

namespace pictureboard {
namespace {

using namespace std::chrono_literals;

/// Speaks on a bare socket, so that it can misbehave.
class HttpTest : public testing::Test {
protected:
    HttpTest()
    {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::disconnected, socket, [this] { ++hangUps; });
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                received += socket->readAll();
                answer(socket);
            });
        });
    }

    ~HttpTest() override
    {
        for (auto* socket : server.findChildren<QTcpSocket*>())
            socket->disconnect();
    }

    static QByteArray reply(const QByteArray& head, const QByteArray& body = {})
    {
        return "HTTP/1.1 " + head + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" +
               body;
    }

    void answerWith(const QByteArray& bytes)
    {
        answer = [bytes](QTcpSocket* socket) {
            socket->write(bytes);
            socket->disconnectFromHost();
        };
    }

    /// A reply that never ends, sent in pieces of this size.
    void answerEndlessly(int pieceSize)
    {
        answer = [pieceSize](QTcpSocket* socket) {
            socket->write("HTTP/1.1 200 OK\r\n\r\n");
            auto* timer = new QTimer(socket);
            timer->callOnTimeout(socket, [=] { socket->write(QByteArray(pieceSize, 'x')); });
            QObject::connect(socket, &QTcpSocket::disconnected, timer, &QTimer::stop);
            timer->start(1ms);
        };
    }

    QUrl url() const { return QString("http://127.0.0.1:%1/a?key=secret").arg(server.serverPort()); }

    static Result<QByteArray> send(const HttpRequest& request)
    {
        return await<QByteArray>([&](QObject* context, auto done) { sendRequest(request, context, done); });
    }

    QTcpServer server;
    std::function<void(QTcpSocket*)> answer = [](QTcpSocket*) {};
    QByteArray received;
    int hangUps = 0;
};

TEST_F(HttpTest, PostsAFormAndDeliversTheBody)
{
    answer = [this](QTcpSocket* socket) {
        if (received.endsWith("\r\n\r\na=1%2B%26%3D&b=%D0%AF%20"))
            socket->write(reply("200 OK", "thanks"));
    };
    const auto body = send(formPost(url(), {{"a", "1+&="}, {"b", "Я "}}));
    ASSERT_TRUE(body);
    EXPECT_EQ(*body, "thanks");
    EXPECT_TRUE(received.startsWith("POST /a?key=secret "));
    EXPECT_TRUE(received.contains("application/x-www-form-urlencoded"));
}

TEST_F(HttpTest, FollowsARedirectToAPicture)
{
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QBuffer png;
    picture.save(&png, "png");
    answer = [&](QTcpSocket* socket) {
        socket->write(received.contains("/moved") ? reply("200 OK", png.data())
                                                  : reply("302 Found\r\nLocation: /moved", "go on"));
    };
    const auto image =
        await<QImage>([&](QObject* context, auto done) { loadImage(url().toString(), context, done); });
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), picture.size());
}

TEST_F(HttpTest, BadRepliesFailWithoutShowingTheQuery)
{
    const QByteArray bomb = qCompress(QByteArray(1 << 20, 'x')).sliced(4);
    for (const QByteArray& bytes :
         {reply("500 Oops", "<ok/>"), reply("404 Gone"), reply("304 Same"),
          reply("200 OK", "whole").chopped(2), QByteArray("nonsense"),
          reply("302 Found\r\nLocation: file:///etc/passwd"), reply("302 Found\r\nLocation: /a"),
          reply("200 OK", QByteArray(5001, 'x')), reply("200 OK\r\nContent-Encoding: deflate", bomb)}) {
        answerWith(bytes);
        const auto body = send({.url = url(), .largestReply = 5000});
        ASSERT_FALSE(body) << bytes.left(50).toStdString();
        EXPECT_FALSE(body.failure().message.contains("secret"));
    }
}

TEST_F(HttpTest, SpeaksOnlyHttp)
{
    for (const char* address : {"file:///etc/passwd", "data:,text", "/getnewsymbol.php", ""})
        EXPECT_FALSE(send({.url = QUrl(address)})) << address;
}

TEST_F(HttpTest, RefusesAServerThatNobodyVouchesFor)
{
    QProcess openssl;
    openssl.start("openssl",
                  QProcess::splitCommand(u"req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes "
                                         "-keyout - -subj /CN=test -addext subjectAltName=IP:127.0.0.1"));
    ASSERT_TRUE(openssl.waitForFinished());
    const QByteArray pem = openssl.readAll();
    QSslConfiguration selfSigned;
    selfSigned.setLocalCertificate(QSslCertificate(pem));
    selfSigned.setPrivateKey(QSslKey(pem, QSsl::Ec));
    selfSigned.setPeerVerifyMode(QSslSocket::VerifyNone);
    QSslServer impostor;
    impostor.setSslConfiguration(selfSigned);
    ASSERT_TRUE(impostor.listen(QHostAddress::LocalHost));

    const auto body =
        send({.url = QString("https://127.0.0.1:%1/").arg(impostor.serverPort()), .timeout = 10s});
    EXPECT_TRUE(body.failure().message.endsWith("SslHandshakeFailedError"));
}

TEST_F(HttpTest, AnEndlessReplyMeetsTheSizeLimitOrTheTimeOut)
{
    answerEndlessly(100'000);
    EXPECT_TRUE(send({.url = url(), .largestReply = 1 << 20}).failure().message.endsWith("too large"));
    answerEndlessly(1);
    EXPECT_TRUE(send({.url = url(), .timeout = 100ms}).failure().message.endsWith("in time"));
}

TEST_F(HttpTest, EndsSilentlyWhenCancelledOrItsContextGoes)
{
    QObject kept;
    auto destroyed = std::make_unique<QObject>();
    auto* disposed = new Disposable;
    const auto never = [](const auto&) { ADD_FAILURE(); };
    HttpCall call = sendRequest({.url = url()}, &kept, never);
    sendRequest({.url = url()}, destroyed.get(), never);
    sendRequest({.url = url()}, disposed, never);
    waitUntil([&] { return received.count("GET") == 3; });

    call.cancel();
    destroyed.reset();
    disposed->dispose();
    waitForPendingWork();
    waitUntil([&] { return hangUps == 3; });
}

}  // namespace
}  // namespace pictureboard
