/*
 * Sends requests over the loopback and checks what comes back, what fails and what reaches the
 * server. The HttpTest fixture answers on the test's own thread: whatever a client sends is added
 * to `received`, then the current `answer` runs, which a test replaces to suit its case.
 * StreamingServer answers from a second thread instead, for the case in which the test's thread is
 * blocked. Waiting therefore has to keep events going, or the fixture could not reply.
 */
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

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <thread>

namespace pictureboard {
namespace {

using namespace std::chrono_literals;

/// Streams a chunked reply from a thread of its own, so that it goes on while the UI thread is busy, until
/// the client hangs up or `offered` bytes have gone. It serves one request. A deflated reply is made of
/// stored blocks, which the client has to take apart as it reads.
class StreamingServer : public QObject {
public:
    // Port 0 lets the kernel pick a free port, which getsockname() reads back. The socket listens
    // before the thread starts, so a client can connect as soon as the constructor returns.
    StreamingServer(qint64 offered, bool isDeflated)
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(m_listener, 1) != 0) {
            ADD_FAILURE() << "Cannot listen on the loopback";
            return;
        }
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        m_thread = std::jthread([this, offered, isDeflated] { serve(offered, isDeflated); });
    }

    // The shutdown wakes a serve() that still waits in accept(). The descriptor is closed after
    // the join, so that its number cannot be reused while the thread holds it.
    ~StreamingServer() override
    {
        if (m_listener < 0)
            return;
        ::shutdown(m_listener, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        ::close(m_listener);
    }

    QUrl url() const { return QString("http://127.0.0.1:%1/").arg(m_port); }
    /// Of the body, so far.
    qint64 sent() const { return m_sent; }
    /// Of the body, once the client has hung up.
    qint64 sentInAll()
    {
        // The count is final once serve() has returned, and the join waits for that.
        if (m_thread.joinable())
            m_thread.join();
        return m_sent;
    }

private:
    void serve(qint64 offered, bool isDeflated)
    {
        const int client = ::accept(m_listener, nullptr, nullptr);
        if (client < 0)
            return;
        // A stored block gives its length in 16 bits, so it must stay below 65,536.
        constexpr quint16 kBlock = 60'000;
        const auto chunk = [](const QByteArray& bytes) {
            // The size goes ahead in hexadecimal: 60,000 bytes start with "ea60".
            return QByteArray::number(bytes.size(), 16) + "\r\n" + bytes + "\r\n";
        };
        QByteArray head = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n";
        QByteArray block(kBlock, 'x');
        if (isDeflated) {
            head += "Content-Encoding: deflate\r\n\r\n" + chunk("\x78\x01");
            // The header of a stored block that is not the last: a zero byte, then the length and
            // its complement, low byte first. For 60,000 that is 60 EA and 9F 15.
            const char storedBlock[] = {0, char(kBlock & 0xFF), char(kBlock >> 8), char(~kBlock & 0xFF),
                                        char(quint16(~kBlock) >> 8)};
            // The size is passed because the header begins with a zero byte, which would end a C
            // string.
            block.prepend(storedBlock, sizeof storedBlock);
        } else {
            head += "\r\n";
        }
        const QByteArray piece = chunk(block);
        // MSG_NOSIGNAL makes a send to a client that has hung up return an error, where SIGPIPE
        // would end the whole test process.
        bool open = ::send(client, head.data(), head.size(), MSG_NOSIGNAL) > 0;
        while (open && m_sent < offered) {
            // The call blocks while the socket's buffers are full, so the count follows what the
            // client takes in. Framing is counted too, which makes the upper bound in the test a
            // little stricter.
            open = ::send(client, piece.data(), piece.size(), MSG_NOSIGNAL) == piece.size();
            m_sent += piece.size();
        }
        ::close(client);
    }

    int m_listener = -1;
    quint16 m_port = 0;
    // Written by the serving thread while the test's thread polls it through sent().
    std::atomic<qint64> m_sent = 0;
    std::jthread m_thread;
};

/// Speaks on a bare socket, so that it can misbehave.
class HttpTest : public testing::Test {
protected:
    HttpTest()
    {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::disconnected, socket, [this] { ++hangUps; });
            // A request may arrive in several parts, and `answer` runs after each of them. An
            // answer that needs the whole request has to look at `received` first.
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                received += socket->readAll();
                answer(socket);
            });
        });
    }

    ~HttpTest() override
    {
        // The sockets are children of the server, which is destroyed after `hangUps`, `received`
        // and `answer`. Cutting their signals first keeps a late disconnection from touching those
        // members.
        for (auto* socket : server.findChildren<QTcpSocket*>())
            socket->disconnect();
    }

    // The head is the status and, if wanted, more header lines after a line break, as in "302
    // Found\r\nLocation: /moved". Content-Length is that of the body given here, so chopping the
    // result yields a reply that breaks its promise.
    static QByteArray reply(const QByteArray& head, const QByteArray& body = {})
    {
        return "HTTP/1.1 " + head + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" +
               body;
    }

    void answerWith(const QByteArray& bytes)
    {
        answer = [bytes](QTcpSocket* socket) {
            socket->write(bytes);
            // Closes after the written bytes have gone, so a short reply ends there and does not
            // stall.
            socket->disconnectFromHost();
        };
    }

    /// A reply that never ends, sent in pieces of this size.
    void answerEndlessly(int pieceSize)
    {
        answer = [pieceSize](QTcpSocket* socket) {
            // With neither a length nor chunks, the body lasts until the connection closes, and
            // the server leaves that to the client.
            socket->write("HTTP/1.1 200 OK\r\n\r\n");
            auto* timer = new QTimer(socket);
            timer->callOnTimeout(socket, [=] { socket->write(QByteArray(pieceSize, 'x')); });
            QObject::connect(socket, &QTcpSocket::disconnected, timer, &QTimer::stop);
            timer->start(1ms);
        };
    }

    // The query stands for a secret that must not turn up in failure messages.
    QUrl url() const { return QString("http://127.0.0.1:%1/a?key=secret").arg(server.serverPort()); }

    static Result<QByteArray> send(const HttpRequest& request)
    {
        return await<QByteArray>([&](QObject* context, auto done) { sendRequest(request, context, done); });
    }

    QTcpServer server;
    // By default a request stays unanswered, which the test of cancelling relies on.
    std::function<void(QTcpSocket*)> answer = [](QTcpSocket*) {};
    // Gathers the requests of all connections and is not cleared between them, so tests search or
    // count in the whole of it.
    QByteArray received;
    int hangUps = 0;
};

TEST_F(HttpTest, PostsAFormAndDeliversTheBody)
{
    answer = [this](QTcpSocket* socket) {
        // Waits for the complete form. Reserved characters and UTF-8 bytes are percent-encoded,
        // and a space becomes %20, not a plus sign.
        if (received.endsWith("\r\n\r\na=1%2B%26%3D&b=%D0%AF%20"))
            socket->write(reply("200 OK", "thanks"));
    };
    const auto body = send(formPost(url(), {{"a", "1+&="}, {"b", "Я "}}));
    ASSERT_TRUE(body);
    EXPECT_EQ(*body, "thanks");
    EXPECT_TRUE(received.startsWith("POST /a?key=secret "));
    EXPECT_TRUE(received.contains("application/x-www-form-urlencoded"));
    // No compressed reply is asked for, which is why a deflated one counts as a failure further
    // down.
    EXPECT_TRUE(received.contains("Accept-Encoding: identity"));
}

TEST_F(HttpTest, FollowsARedirectToAPicture)
{
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QBuffer png;
    picture.save(&png, "png");
    answer = [&](QTcpSocket* socket) {
        // `received` keeps the first request, but "/moved" appears in it only with the second, so
        // the redirect comes first and the picture next.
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
    // qCompress() puts four bytes of length before the zlib stream, and these are cut off. The
    // stream is far smaller than the limit of 5000 bytes, though it unpacks to 1 MiB.
    const QByteArray bomb = qCompress(QByteArray(1 << 20, 'x')).sliced(4);
    // Among them are a body two bytes short of its Content-Length, a redirect to a local file, one
    // that leads back to the same path without end, and a body one byte over the limit.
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
    // Qt's network access can read file: and data: addresses by itself, so they have to be turned
    // down beforehand. The last two have no scheme at all.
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
    // Eleven pieces of 100,000 bytes pass the limit of 1,048,576. With one byte per piece the size
    // stays tiny, and since data keep coming, the time-out has to cover the whole transfer rather
    // than a pause in it.
    answerEndlessly(100'000);
    EXPECT_TRUE(send({.url = url(), .largestReply = 1 << 20}).failure().message.endsWith("too large"));
    answerEndlessly(1);
    EXPECT_TRUE(send({.url = url(), .timeout = 100ms}).failure().message.endsWith("in time"));
}

TEST_F(HttpTest, TheSizeLimitHoldsWhileTheUiThreadIsBusy)
{
    constexpr qint64 kLimit = 1 << 20;
    for (const auto& [isPost, isDeflated] :
         {std::pair(false, false), {true, false}, {false, true}, {true, true}}) {
        SCOPED_TRACE(testing::Message() << "post " << isPost << ", deflated " << isDeflated);
        // Offers 512 MiB against a limit of 1 MiB. A client that goes on reading during the sleep
        // below would take in far more than the 33 MiB allowed at the end.
        StreamingServer server(qint64(512) << 20, isDeflated);
        HttpRequest request =
            isPost ? formPost(server.url(), {{"vote", "5"}}) : HttpRequest{.url = server.url()};
        request.largestReply = kLimit;
        std::optional<Result<QByteArray>> body;
        sendRequest(request, &server, [&](const auto& reply) { body = reply; });
        // The reply must be under way before this thread blocks, or the sleep would test nothing.
        waitUntil([&] { return server.sent() > 0; });
        std::this_thread::sleep_for(2s);  // A long handler.
        waitUntil([&] { return body.has_value(); });
        EXPECT_TRUE(body->failure().message.endsWith(isDeflated ? "not asked for" : "too large"));
        // What the kernel holds for the two ends of a loopback socket is all that may come on top of the
        // limit.
        EXPECT_LT(server.sentInAll(), kLimit + (32 << 20));
    }
}

TEST_F(HttpTest, SendsAPostOnceWhenTheConnectionIsReset)
{
    answer = [this](QTcpSocket* socket) {
        if (!received.contains("POST")) {
            socket->write(reply("200 OK", "kept alive"));
            return;
        }
        // Lingering for zero seconds makes the close send a reset instead of an orderly end.
        const linger reset{.l_onoff = 1, .l_linger = 0};
        ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        socket->abort();
    };
    // Leaves a connection open that the POST might reuse. A client that repeats a request after
    // losing such a connection would cast the vote twice.
    ASSERT_TRUE(send({.url = url()}));
    EXPECT_FALSE(send(formPost(url(), {{"vote", "5"}})));
    EXPECT_EQ(received.count("POST "), 1);
}

TEST_F(HttpTest, SendsEachPostOnAConnectionOfItsOwn)
{
    std::map<QTcpSocket*, int> postsOn;
    qsizetype seen = 0;
    // The server keeps every connection open, as one does that pays no heed to the request to close it.
    answer = [&](QTcpSocket* socket) {
        // Looks only at what has come since the last call, as `received` mixes the connections.
        // This works because the requests follow one another.
        postsOn[socket] += int(received.mid(seen).count("POST "));
        seen = received.size();
        socket->write(reply("200 OK", "kept alive"));
    };
    ASSERT_TRUE(send({.url = url()}));
    for (const char* step : {"1", "2", "3"})
        ASSERT_TRUE(send(formPost(url(), {{"step", step}})));
    EXPECT_EQ(received.count("POST "), 3);
    // The connection of the GET has an entry too, which may be 0, hence at most one and not
    // exactly one.
    for (const auto& [connection, posts] : postsOn)
        EXPECT_LE(posts, 1);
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
    // All three requests must have reached the server, so that the steps below end calls in
    // flight. Two of them dropped their HttpCall, which does not cancel them.
    waitUntil([&] { return received.count("GET") == 3; });

    call.cancel();
    destroyed.reset();
    disposed->dispose();
    waitForPendingWork();
    // The server does not close these connections, so three hang-ups mean that the client gave up
    // each transfer.
    waitUntil([&] { return hangUps == 3; });
}

}  // namespace
}  // namespace pictureboard
