#pragma once

#include "platform/device/Device.h"

#include <QDBusConnection>

namespace pictureboard {

// Both hand the picture over as a file in `outbox`, where it stays for a day: the other program may read it
// late.

/// Opens the user's mail program on a new message. No mail program tells whether it was sent, so this never
/// ends as Done.
void composeMail(const QDBusConnection& bus, const QString& outbox, const ShareContent& content,
                 QObject* context, const Device::ShareEnded& ended);

/// Lets the user choose the program that gets the picture.
void openShareSheet(const QDBusConnection& bus, const QString& outbox, const ShareContent& content,
                    QObject* context, const Device::ShareEnded& ended);

}  // namespace pictureboard
