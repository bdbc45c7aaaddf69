#pragma once

#include "platform/device/Device.h"

namespace pictureboard {

/// Opens the system's file dialog on `folder` and returns at once. The dialog closes with its context.
void pickPhotoFile(const QString& folder, QObject* context, Device::PhotoPicked picked);

/// Writes the picture as a new JPEG named by the time, making the folder if need be, and gives its path.
Result<QString> writePhotoFile(const QString& folder, const QImage& picture);

/// writePhotoFile, off the application's thread.
void addPhotoFile(const QString& folder, const QImage& picture, QObject* context, Callback<> added);

}  // namespace pictureboard
