#pragma once

#include "platform/Result.h"

#include <QImage>
#include <QObject>

// JPEG, PNG, GIF and WebP pictures, told apart by their content. A picture arrives upright, by its EXIF
// orientation whatever its format, in sRGB when it names a colour space of its own, in
// Format_RGBA8888_Premultiplied or, without an alpha channel, Format_RGBX8888. One with a side longer than
// `largestSide` or than the process's limit is scaled down. A truncated or enormous one is a failure.

namespace pictureboard {

/// Asks for no limit but the process's.
constexpr int kAnySide = std::numeric_limits<int>::max();

/// The process's limit, which the renderer lowers to what the GPU can hold.
int largestImageSide();
void setLargestImageSide(int side);

/// Decodes, on a worker, the picture at an application, storage or web address.
void loadImage(const QString& address, QObject* context, Callback<QImage> done, int largestSide = kAnySide);
/// The same for a path anywhere in the file system, such as a photo that the user picked.
void loadImageFromPath(const QString& path, QObject* context, Callback<QImage> done,
                       int largestSide = kAnySide);

/// Fetches what lies at an application, storage or web address.
void loadBytes(const QString& address, QObject* context, Callback<QByteArray> done);

/// How many pictures were decoded so far, for finding work done twice.
int decodedPictures();

/// These two work on the calling thread, so they take no web address.
Result<QImage> readImage(const QString& address, int largestSide = kAnySide);
Result<QImage> decodeImage(const QByteArray& bytes, int largestSide = kAnySide);

}  // namespace pictureboard
