#pragma once

#include <QSize>

namespace pictureboard {

/// The size in physical pixels of a size that Qt gives in its logical units, for a scale such as 1.5. Qt
/// rounds a screen's or a window's pixels divided by the scale to whole units, so multiplying back can land
/// half a pixel off either way; screens are an even number of pixels across, so a half goes to the even
/// neighbour. Every conversion of a window's or a screen's size goes through here, so that one stage unit is
/// one physical pixel at every scale.
QSize physicalPixels(QSize logical, double scale);

}  // namespace pictureboard
