#pragma once

#include "platform/Result.h"

#include <QImage>

namespace pictureboard {

// The user's pictures in the storage folder.

/// A fresh address for a cut-out or a drawing (PNG), and for a board's preview (JPEG).
QString newOwnPictureAddress();
QString newPreviewAddress();

/// Whether the address really lies in the folder of those files.
bool isOwnPictureAddress(const QString& address);
bool isPreviewAddress(const QString& address);

/// Encodes and writes on the calling thread.
Result<> writeOwnPicture(const QString& address, const QImage& picture);

/// The first twelve characters of a fresh GUID: the name of a template or of a preview.
QString newUid();

}  // namespace pictureboard
