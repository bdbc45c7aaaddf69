#pragma once

#include <QSizeF>
#include <QString>

namespace pictureboard {

/// The address of the copy of an application picture that is drawn for a scale. A picture that screens show
/// larger at scale 2 has its copy for that scale in a folder `2x` beside it, so that scale 1 reads and holds
/// no more pixels than it shows.
QString atScale(const QString& address, int scale);

/// The copy of an application picture that shows `shown` large without being enlarged, of those that are
/// drawn: the one for scale 1, the one for scale 2, the one in a folder `upright` beside it for a picture
/// that fills an upright stage, and the one in a folder `4x` for a picture that such a stage shows larger
/// still, tried in this order. Where none is large enough, the one that comes nearest. A side of 0 asks
/// nothing.
QString sharpCopy(const QString& address, QSizeF shown);

}  // namespace pictureboard
