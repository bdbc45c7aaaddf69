#pragma once

#include "platform/Disposable.h"
#include "platform/device/Sharing.h"
#include "services/NotifType.h"

namespace pictureboard {

/// What the user is told about a share: a localised text and the kind of its toast.
struct ShareResult {
    QString text;
    NotifType type;

    bool operator==(const ShareResult&) const = default;
};

/// Shares one picture through the device, with the board's texts or, given a score, the sky game's.
/// It hears only the shares that it started, and ends with its owner.
class ShareIt : public Disposable {
    Q_OBJECT

public:
    ShareIt(QImage picture, QObject* owner, int cloudGameScore = 0);

    /// Posts to the social network, logging in first when that is needed.
    void loginFacebook();
    /// Does nothing unless the user is logged in.
    void postPhotoFacebook();
    void sendImageEmail();
    /// Opens the system's share sheet.
    void sendGenericMessageWithImage();
    void shareSocialComposer();
    void postTwitterPic();

signals:
    /// A service is missing, or has confirmed a share; a cancelled or failed share passes in silence.
    /// Never sent before the first operation, but possibly during one.
    void changed(const ShareResult& result);

private:
    void init();
    void share(ShareChannel channel, ShareContent content, const char* unavailableKey,
               const char* doneKey = "EMAIL_IMAGE_POSTED");
    QString textOf(const QString& key, const QString& beforeScore = " ") const;

    QImage m_picture;
    int m_cloudGameScore;
    bool m_initialised = false;
};

}  // namespace pictureboard
