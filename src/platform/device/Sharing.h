#pragma once

#include <QImage>
#include <QString>
#include <QUrl>

namespace pictureboard {

/// The ways in which a picture can leave the device.
enum class ShareChannel {
    Mail,
    ShareSheet,
    SocialPhoto,  ///< A photo post, for a user who has logged in.
    SocialComposer,
    ShortMessage,
};

/// A picture with its plain texts. A channel leaves out what it has no place for.
struct ShareContent {
    QImage picture;
    QString subject;
    QString message;
    QUrl link;
};

enum class ShareOutcome {
    Done,         ///< The service has confirmed it.
    Unconfirmed,  ///< Cancelled, refused, or handed to a program that does not say what became of it.
    Unavailable,  ///< The device has no such service.
};

}  // namespace pictureboard
