#pragma once

#include "display/time/Tween.h"

#include <QSizeF>

#include <memory>

// The parts from which the tutorial's scenes are made.

namespace pictureboard {

class Container;
class Image;
class Texture;
class TextField;

/// Where the topmost pixel that a picture draws lies, in its parent's space; its top where it draws nothing.
double drawnTopOf(const Image& picture);

/// White text at the middle font size, centred in its box, with its pivot at the box's middle.
std::unique_ptr<TextField> newTutorialText(QSizeF box, const QString& text, const QString& font);

/// Adds the picture's size to a tween. Its pivot stays where it is.
Tween resizing(Tween tween, Image* image, QSizeF size);

/// A picture of all that the container shows, in its space and where it shows it.
std::unique_ptr<Image> flatten(Container& container);

/// The dog at its layout size with the bone in its mouth, drawn as one picture at that scale. The dog's
/// picture becomes part of the new one, so it is disposed.
std::unique_ptr<Image> dogWithBone(Image& dog, const Texture& bone, double scale);

}  // namespace pictureboard
