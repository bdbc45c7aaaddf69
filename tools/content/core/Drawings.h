#pragma once

#include "core/Atlas.h"

namespace pictureboard::content {

/// The pictures that a table of drawings lists, at `scale`.
///
/// A row gives the `name` of a picture and its `art`. Every "{column}" in the art is replaced by the row's
/// cell in that column. `size`, where given, is the width at scale 1; otherwise the art keeps its own size.
std::vector<Sprite> readDrawings(const QString& path, int scale = 1);

}  // namespace pictureboard::content
