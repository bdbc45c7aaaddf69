#pragma once

#include <QByteArrayView>
#include <QImageIOHandler>

// The EXIF orientation of JPEG, PNG and WebP photos, which their decoders do not apply. A camera or a phone
// stores a photo as its sensor saw it and says in the EXIF data how to turn it upright.

namespace pictureboard {

/// What `bytes`, a whole JPEG, PNG or WebP file, ask to be done to their picture to stand it upright.
/// Anything missing or unreadable, and every other format, asks for nothing.
QImageIOHandler::Transformations storedOrientation(QByteArrayView bytes);

/// The picture with the transformation applied as EXIF means it: mirrored first, then turned.
QImage transformed(const QImage& image, QImageIOHandler::Transformations transformation);

}  // namespace pictureboard
