#pragma once

#include "platform/device/Reminder.h"
#include "platform/device/SessionBus.h"

#include <QDir>
#include <QObject>

namespace pictureboard {

/// Keeps reminders as systemd user timers, whose services post a desktop notification.
/// Where no user manager answers, nothing is written.
class ReminderTimer : public QObject {
public:
    ReminderTimer(SessionBus bus, const QString& unitFolder);

    void post(const Reminder& reminder);
    void withdraw(const QString& code);

private:
    QDBusPendingCall callManager(const QString& method, const QVariantList& arguments = {});
    void whenStopped(const QString& code, std::function<void(bool managerAnswered)> next);
    [[nodiscard]] bool writeUnit(const QString& name, const QString& text);

    SessionBus m_bus;
    QDir m_unitFolder;
};

}  // namespace pictureboard
