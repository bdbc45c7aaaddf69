#pragma once

#include "platform/device/Device.h"

#include <QMap>

#include <optional>

namespace pictureboard {

/// A device that does nothing but record what it is asked, and answers at once as its fields say.
/// It has no speaker: a test listens with `mixer().mix()` or counts `mixer().playingCount()`.
class FakeDevice : public Device {
public:
    struct Share {
        ShareChannel channel;
        ShareContent content;
    };

    // How it answers.
    QString version = "1.0.0";
    bool hasPhotoLibrary = true;
    std::optional<QString> photoToPick;  ///< Without one the user cancels.
    int photoRefusals = 0;               ///< So many of the next photos are not added.
    bool hasSocialNetwork = true;
    bool loggedIn = false;
    ShareOutcome loginOutcome = ShareOutcome::Done;
    ShareOutcome shareOutcome = ShareOutcome::Done;

    // What it was asked.
    bool exited = false;
    bool keptAwake = false;
    int photoPicks = 0;
    std::optional<PickerLook> pickerLook;  ///< Of the latest pick.
    QList<QUrl> openedLinks;
    QList<QImage> addedPhotos;
    QMap<QString, Reminder> reminders;  ///< The pending ones, by code.
    QList<Share> shares;

    QString applicationVersion() const override { return version; }
    void exit() override { exited = true; }
    void setKeepAwake(bool awake) override { keptAwake = awake; }
    void openLink(const QUrl& link) override { openedLinks.append(link); }

    bool canPickPhoto() const override { return hasPhotoLibrary; }
    void pickPhoto(const PickerLook& look, QObject* context, PhotoPicked picked) override;
    bool canAddPhoto() const override { return hasPhotoLibrary; }
    void addPhoto(const QImage& picture, QObject* context, Callback<> added) override;

    void postReminder(const Reminder& reminder) override { reminders.insert(reminder.code, reminder); }
    void withdrawReminder(const QString& code) override { reminders.remove(code); }

    Result<> setUpSocialNetwork(const QString& applicationId) override;
    bool isLoggedInToSocialNetwork() const override { return loggedIn; }
    void logInToSocialNetwork(QObject* context, ShareEnded ended) override;
    void share(ShareChannel channel, const ShareContent& content, QObject* context,
               ShareEnded ended) override;
};

}  // namespace pictureboard
