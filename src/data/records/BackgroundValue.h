#pragma once

#include "platform/Rgb.h"

#include <QSizeF>
#include <QString>

namespace pictureboard {

// A background value is the text that names a board's background: "st_12", a photo's address, "9.jpg" or
// "16777215".

enum class BackgroundType { Tile, Photo, Picture, Color };

BackgroundType backgroundType(const QString& value);

/// The address of a background's image, for loadImage(), which keeps to the program's two folders whatever
/// the value holds. A colour has none. A tiled background's is drawn for the stage's scale.
QString backgroundAddress(const QString& value);

/// The colour that a value of that type names.
Rgb backgroundColor(const QString& value);

QString tileBackground(int number);
QString pictureBackground(int number);
QString colorBackground(Rgb color);

/// The address of the small version of a built-in picture, or of one piece of a tiled background at the size
/// of a tile of the background dialog, drawn for showing it `shown` large.
QString backgroundThumbnail(const QString& value, QSizeF shown);

}  // namespace pictureboard
