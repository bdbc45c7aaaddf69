/*
 * Runs a dbus-daemon in a temporary folder and opens two named connections to it, one for the
 * application and one that plays the services. A call to an offered service arrives in
 * handleMessage() on the bus's thread, is queued to this object's thread, and is recorded and
 * answered there by answer(). Calls to the portal's path get a request object and a Response
 * signal with the result fields, others an empty reply. A test therefore has to offer a service
 * and set the result before the call is answered, and keep the event loop running.
 */
#include "support/platform/PrivateDesktop.h"

#include <QDBusArgument>
#include <QTest>

#include <gtest/gtest.h>

namespace pictureboard {
namespace {

constexpr auto kDesktopSide = "private-desktop";
constexpr auto kApplicationSide = "private-application";

/// Names no service folders, so that the bus can start none of the machine's real services.
constexpr auto kConfiguration = R"(<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <policy context="default"><allow send_destination="*"/><allow receive_sender="*"/><allow own="*"/></policy>
</busconfig>)";

}  // namespace

PrivateDesktop::PrivateDesktop()
{
    QFile configuration(m_folder.filePath("bus.conf"));
    EXPECT_TRUE(configuration.open(QIODevice::WriteOnly));
    configuration.write(QString(kConfiguration).arg(m_folder.path()).toUtf8());
    configuration.close();

    // Without forking, the daemon stays the child process that the destructor ends. It prints its
    // address on standard output, from where it is read below.
    m_daemon.start("dbus-daemon", {"--config-file", configuration.fileName(), "--nofork", "--print-address"});
    EXPECT_TRUE(m_daemon.waitForReadyRead());
    const QString address = m_daemon.readLine().trimmed();
    QDBusConnection::connectToBus(address, kApplicationSide);
    // SubPath brings calls to the objects below /org here too, not just those to /org itself.
    QDBusConnection::connectToBus(address, kDesktopSide)
        .registerVirtualObject("/org", this, QDBusConnection::SubPath);
}

PrivateDesktop::~PrivateDesktop()
{
    // Qt keeps connections by name for the whole process, so the names must be given up before
    // another desktop can connect to its own bus under them.
    QDBusConnection::disconnectFromBus(kApplicationSide);
    QDBusConnection::disconnectFromBus(kDesktopSide);
    m_daemon.terminate();
    m_daemon.waitForFinished();
}

QDBusConnection PrivateDesktop::bus() const
{
    return QDBusConnection(kApplicationSide);
}

void PrivateDesktop::offer(const QString& service)
{
    EXPECT_TRUE(QDBusConnection(kDesktopSide).registerService(service));
}

QStringList PrivateDesktop::awaitCalls(int count)
{
    // Waiting this way runs the event loop, without which the queued answer() would not add to the
    // calls.
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls.size() >= count; }));
    QStringList names;
    for (const QDBusMessage& call : calls)
        names.append(call.member());
    return names;
}

bool PrivateDesktop::handleMessage(const QDBusMessage& message, const QDBusConnection&)
{
    // This is the bus's thread.
    message.setDelayedReply(true);
    // The list of calls is changed in this object's thread alone, so a test there can read it
    // without a lock.
    QMetaObject::invokeMethod(
        this, [this, message] { answer(message); }, Qt::QueuedConnection);
    return true;
}

void PrivateDesktop::answer(const QDBusMessage& call)
{
    const QDBusConnection connection(kDesktopSide);
    calls.append(call);
    if (call.path() != "/org/freedesktop/portal/desktop") {
        connection.send(call.createReply());
        return;
    }

    // The portal's options are the last argument, so a call to its path must have at least one.
    const QString token = qdbus_cast<QVariantMap>(call.arguments().constLast())["handle_token"].toString();
    // A caller ":1.5" with the token "t" gets the path ".../desktop/request/1_5/t".
    lastRequestPath = call.path() + "/request/" + call.service().mid(1).replace('.', '_') + '/' + token;
    connection.send(call.createReply(QVariant::fromValue(QDBusObjectPath(lastRequestPath))));
    // The reply goes out first, so that the caller knows the request's path when the signal comes.
    connection.send(QDBusMessage::createTargetedSignal(call.service(), lastRequestPath,
                                                       "org.freedesktop.portal.Request", "Response")
                    << portalResponse << portalResults);
}

}  // namespace pictureboard
