#pragma once

#include "platform/audio/Speaker.h"
#include "platform/device/Device.h"
#include "platform/device/PortalRequest.h"
#include "platform/device/ReminderTimer.h"

#include <QStandardPaths>

namespace pictureboard {

/// Where a Linux desktop keeps what the application hands to it.
struct DesktopFolders {
    QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
};

/// The device as a Linux desktop offers it: the Pictures folder, the desktop portals and systemd.
/// It has no social network and no short messages.
class LinuxDevice final : public Device {
public:
    explicit LinuxDevice(DesktopFolders folders = {}, SessionBus bus = QDBusConnection::sessionBus);

    QString applicationVersion() const override;
    void exit() override;
    void setKeepAwake(bool awake) override;
    void openLink(const QUrl& link) override;

    bool canPickPhoto() const override { return true; }
    /// Through the desktop portal's file chooser, which the desktop draws for its own kind of screen; where
    /// no portal answers, through a file dialog of the look given.
    void pickPhoto(const PickerLook& look, QObject* context, PhotoPicked picked) override;
    bool canAddPhoto() const override { return !m_folders.pictures.isEmpty(); }
    void addPhoto(const QImage& picture, QObject* context, Callback<> added) override;

    void postReminder(const Reminder& reminder) override { m_reminders.post(reminder); }
    void withdrawReminder(const QString& code) override { m_reminders.withdraw(code); }

    Result<> setUpSocialNetwork(const QString&) override { return Failure{"There is no social network"}; }
    bool isLoggedInToSocialNetwork() const override { return false; }
    void logInToSocialNetwork(QObject*, ShareEnded ended) override { ended(ShareOutcome::Unavailable); }
    void share(ShareChannel channel, const ShareContent& content, QObject* context,
               ShareEnded ended) override;

private:
    DesktopFolders m_folders;
    SessionBus m_bus;
    Speaker m_speaker{mixer()};
    ReminderTimer m_reminders;
    std::unique_ptr<PortalRequest> m_keepAwake;
};

}  // namespace pictureboard
