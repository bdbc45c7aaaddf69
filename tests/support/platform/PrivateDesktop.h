#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QTemporaryDir>

namespace pictureboard {

/// A session bus of its own, on which it plays the desktop's services and records the calls that they get.
class PrivateDesktop : public QDBusVirtualObject {
public:
    PrivateDesktop();
    ~PrivateDesktop() override;

    /// The application's connection.
    QDBusConnection bus() const;

    /// Starts answering as "org.freedesktop.portal.Desktop", "org.freedesktop.systemd1" or the like.
    void offer(const QString& service);

    /// Waits until so many calls have come, and gives the names of all.
    QStringList awaitCalls(int count);

    QList<QDBusMessage> calls;
    uint portalResponse = 0;
    QVariantMap portalResults;
    QString lastRequestPath;

private:
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override;
    void answer(const QDBusMessage& call);

    QTemporaryDir m_folder;
    QProcess m_daemon;
};

}  // namespace pictureboard
