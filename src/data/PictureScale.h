#pragma once

#include <QString>

namespace pictureboard {

/// The address of the copy of an application picture that is drawn for a scale. A picture that screens show
/// larger at scale 2 has its copy for that scale in a folder `2x` beside it, so that scale 1 reads and holds
/// no more pixels than it shows.
QString atScale(const QString& address, int scale);

}  // namespace pictureboard
