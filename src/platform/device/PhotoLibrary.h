#pragma once

#include "platform/device/Device.h"

namespace pictureboard {

/// The names and types of the files that may be picked as photos.
extern const char* const kPhotoFilter;
extern const QStringList kPhotoTypes;

/// Opens a file dialog of the look given on `folder` and returns at once. It fills the application's window,
/// so that it can be used by touch. The dialog closes with its context.
void pickPhotoFile(const QString& folder, const PickerLook& look, QObject* context,
                   Device::PhotoPicked picked);

/// Writes the picture as a new JPEG named by the time, making the folder if need be, and gives its path.
Result<QString> writePhotoFile(const QString& folder, const QImage& picture);

/// writePhotoFile, off the application's thread.
void addPhotoFile(const QString& folder, const QImage& picture, QObject* context, Callback<> added);

}  // namespace pictureboard
