#pragma once

#include "platform/Result.h"
#include "platform/audio/Mixer.h"
#include "platform/device/Reminder.h"
#include "platform/device/Sharing.h"

namespace pictureboard {

/// How a dialog that the device draws for the application should look, so that it can be used by touch like
/// the application's own screens. Lengths are in the units in which the system measures windows: pixels over
/// the screen's scale.
struct PickerLook {
    QString title;
    int rowHeight = 0;  ///< Of a row of a list, a button or a field; 0 leaves the device's own.
    int fontSize = 0;
    /// What the picker says where a folder on the way to the chosen photo may not be read, with %1 for the
    /// folder; empty leaves the device's own words.
    QString unreadableFolder;
};

/// What the application asks of the device that it runs on. Nothing here waits, and a missing service is an
/// ordinary state. A callback may run before its call returns, and never runs once its context is gone.
///
/// Making a Device installs it as device() for as long as it lives.
class Device {
    Q_DISABLE_COPY_MOVE(Device)

public:
    using PhotoPicked = std::function<void(const QString& filePath)>;
    using ShareEnded = std::function<void(ShareOutcome)>;

    virtual ~Device();

    virtual QString applicationVersion() const = 0;
    virtual void exit() = 0;

    /// What plays here is heard, if the device has a speaker.
    Mixer& mixer() { return m_mixer; }

    virtual void setKeepAwake(bool awake) = 0;
    /// Opens a page or a mail address in the user's own program.
    virtual void openLink(const QUrl& link) = 0;

    virtual bool canPickPhoto() const = 0;
    /// Lets the user choose an image file. Nothing is called when the user cancels.
    virtual void pickPhoto(const PickerLook& look, QObject* context, PhotoPicked picked) = 0;
    virtual bool canAddPhoto() const = 0;
    virtual void addPhoto(const QImage& picture, QObject* context, Callback<> added) = 0;

    /// Replaces the reminder of the same code. It is first shown a day from now.
    virtual void postReminder(const Reminder& reminder) = 0;
    virtual void withdrawReminder(const QString& code) = 0;

    /// Fails where the device has no social network.
    virtual Result<> setUpSocialNetwork(const QString& applicationId) = 0;
    virtual bool isLoggedInToSocialNetwork() const = 0;
    virtual void logInToSocialNetwork(QObject* context, ShareEnded ended) = 0;
    virtual void share(ShareChannel channel, const ShareContent& content, QObject* context,
                       ShareEnded ended) = 0;

protected:
    Device();

private:
    Mixer m_mixer;
    Device* m_previous;
};

/// The device that was made last and still lives. There must be one.
Device& device();

}  // namespace pictureboard
