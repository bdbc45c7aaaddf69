#pragma once

#include "core/Recipe.h"

namespace pictureboard::content {

/// The picture in a PNG, JPEG or WebP file.
Picture loadPicture(const QString& path);

/// The image scaled to cover `size`, and cut to it about its centre.
QImage covering(const QImage& image, QSize size);

/// The image as a file of the type that the extension of `path` names.
QByteArray encoded(const QImage& image, const QString& path);

}  // namespace pictureboard::content
