#pragma once

#include <QMarginsF>
#include <QSizeF>

namespace pictureboard {

/// Whether the stage is as low as a phone's, so that it has low headers.
bool isLowStage();

/// A fixed length of the theme, in pixels of this stage. It follows the header's height: it is doubled at
/// asset scale 2, and is two thirds on a low stage, where the controls would not fit their headers otherwise.
double scaled(double length);
QSizeF scaled(double width, double height);
QMarginsF scaled(const QMarginsF& margins);

class ImageLoader;

/// Lets the loader stand for a picture that cannot be shown by the frame that every such picture gets.
void frameFailure(ImageLoader& loader);

/// The same margin to the left and right, and another above and below.
QMarginsF symmetricMargins(double horizontal, double vertical);

}  // namespace pictureboard
