#pragma once

#include "platform/device/Device.h"

#include <QDBusConnection>

namespace pictureboard {

/// Lets the user choose a photo through the desktop portal's file chooser, starting in `folder`, and returns
/// at once. The chooser closes with its context. When no portal answers, `unanswered` runs in place of
/// `picked`; when the user cancels, neither does.
void pickPhotoByPortal(const QDBusConnection& bus, const QString& folder, const QString& title,
                       QObject* context, Device::PhotoPicked picked, std::function<void()> unanswered);

}  // namespace pictureboard
