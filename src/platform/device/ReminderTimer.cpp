#include "platform/device/ReminderTimer.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QSaveFile>
#include <QTime>

namespace pictureboard {
namespace {

QString timerName(const QString& code)
{
    return "pictureboard-" + code + ".timer";
}

QString serviceName(const QString& code)
{
    return "pictureboard-" + code + ".service";
}

/// One argument of a unit's command line, in which nothing is expanded.
QString argument(QString text)
{
    text.replace('\\', "\\\\").replace('"', "\\\"").replace('\n', "\\n").replace('\r', "\\r");
    return '"' + text.replace('%', "%%").replace('$', "$$") + '"';
}

QString serviceUnit(const Reminder& reminder)
{
    return QString(R"([Unit]
Description=Picture Board's daily reminder

[Service]
Type=oneshot
ExecStart=busctl --user -- call org.freedesktop.Notifications /org/freedesktop/Notifications \
    org.freedesktop.Notifications Notify susssasa{sv}i "Picture Board" 0 pictureboard %1 %2 2 default %3 0 -1
)")
        .arg(argument(reminder.title), argument(reminder.body), argument(reminder.actionLabel));
}

/// The minute that has already begun comes round again tomorrow.
QString timerUnit(QTime now)
{
    return QString(R"([Unit]
Description=Picture Board's daily reminder

[Timer]
OnCalendar=*-*-* %1:00

[Install]
WantedBy=timers.target
)")
        .arg(now.toString("HH:mm"));
}

}  // namespace

ReminderTimer::ReminderTimer(SessionBus bus, const QString& unitFolder)
    : m_bus(std::move(bus))
    , m_unitFolder(unitFolder)
{
}

void ReminderTimer::post(const Reminder& reminder)
{
    // A timer that is changed while it runs counts from its last firing, and could fire at once.
    whenStopped(reminder.code, [this, reminder](bool managerAnswered) {
        const QString timer = timerName(reminder.code);
        if (!managerAnswered || !writeUnit(serviceName(reminder.code), serviceUnit(reminder)) ||
            !writeUnit(timer, timerUnit(QTime::currentTime())))
            return;
        // The answers are not awaited: every run posts the reminder again, which mends one that did not
        // start.
        callManager("EnableUnitFiles", {QStringList{timer}, false, true});
        callManager("Reload");
        callManager("StartUnit", {timer, "replace"});
    });
}

void ReminderTimer::withdraw(const QString& code)
{
    whenStopped(code, [this, code](bool) {
        // Without the timer's unit the others are never started, so only its removal is checked.
        m_unitFolder.remove("timers.target.wants/" + timerName(code));
        m_unitFolder.remove(serviceName(code));
        if (m_unitFolder.remove(timerName(code)))
            callManager("Reload");
    });
}

QDBusPendingCall ReminderTimer::callManager(const QString& method, const QVariantList& arguments)
{
    auto call = QDBusMessage::createMethodCall("org.freedesktop.systemd1", "/org/freedesktop/systemd1",
                                               "org.freedesktop.systemd1.Manager", method);
    call.setArguments(arguments);
    return m_bus().asyncCall(call);
}

void ReminderTimer::whenStopped(const QString& code, std::function<void(bool)> next)
{
    if (!m_bus().isConnected()) {
        next(false);
        return;
    }
    auto* reply = new QDBusPendingCallWatcher(callManager("StopUnit", {timerName(code), "replace"}), this);
    connect(reply, &QDBusPendingCallWatcher::finished, this, [reply, next = std::move(next)] {
        reply->deleteLater();
        next(!reply->isError() || reply->error().name() == "org.freedesktop.systemd1.NoSuchUnit");
    });
}

bool ReminderTimer::writeUnit(const QString& name, const QString& text)
{
    QSaveFile file(m_unitFolder.filePath(name));
    return m_unitFolder.mkpath(".") && file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) > 0 &&
           file.commit();
}

}  // namespace pictureboard
