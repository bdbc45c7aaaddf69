#pragma once

#include <QImage>

// Pictures of display objects, drawn off the screen. An object without width or height gives a null image,
// and what lies more than the stage's width or height from the picture's corner stays transparent.

namespace pictureboard {

class DisplayObject;
class Stage;

/// The object where it lies in its root, its topmost container below the stage, at full opacity. The picture
/// has the size of the object's bounds there, and starts at their corner or, where that is negative, at the
/// root's origin. A negative `valueY` makes it start −valueY below the root's top instead.
QImage copyAsBitmapData(DisplayObject& object, double valueY = 0);

/// The object in its own space, whatever its position, scale and rotation, at full opacity.
QImage copyInOwnSpace(DisplayObject& object, bool transparentBackground = false);

/// Everything that the stage shows; opaque.
QImage copyStage(Stage& stage);

}  // namespace pictureboard
