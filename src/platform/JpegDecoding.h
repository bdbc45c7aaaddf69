#pragma once

#include "platform/ColourProfiles.h"
#include "platform/Result.h"

#include <QIODevice>

// JPEG pictures with their channels as stored, CMYK included, and their ICC profile, by libjpeg itself, which
// also says when the data break off before the picture is whole.

namespace pictureboard {

/// What a decoder is allowed.
struct DecodingLimits {
    int largestSide = 0;    ///< A picture with a longer side is scaled down to it.
    qint64 mostPixels = 0;  ///< A picture of more is refused before it is decoded.
};

/// Decodes the JPEG that `bytes` read into sRGB, as its orientation stores it. One whose data end before
/// every part of the picture has come is refused, whatever follows; a progressive one may end in the scans
/// that only sharpen it.
Result<QImage> decodeJpeg(QIODevice& bytes, DecodingLimits limits);

}  // namespace pictureboard
