#pragma once

#include <QByteArrayView>
#include <QImage>

// The colours of a picture as its file stores them, turned into sRGB through the ICC profile that the file
// carries, whatever the profile's colour space: RGB, grey, Lab or CMYK.

namespace pictureboard {

/// How the channels of a picture's stored pixels are laid out in its QImage.
enum class StoredChannels {
    Grey,          ///< Format_Grayscale8.
    Three,         ///< Format_RGBX8888: RGB, or Lab where the profile says so.
    Cmyk,          ///< Format_RGBA8888 holding C, M, Y and K, where 255 is full ink.
    InvertedCmyk,  ///< The same with 0 for full ink, as Adobe's JPEGs store it.
};

/// The picture in sRGB, as Format_RGBX8888. It is converted by the profile's own rendering intent with
/// black-point compensation. Without a profile that fits its channels, CMYK is turned into RGB by the inks
/// alone and the rest is taken as sRGB already.
QImage inSrgb(const QImage& stored, StoredChannels channels, QByteArrayView profile);

}  // namespace pictureboard
