#pragma once

#include "core/Atlas.h"
#include "core/Svg.h"
#include "core/Table.h"

namespace pictureboard::content {

/// The `art` of a row, with every "{column}" in it replaced by the row's cell in that column.
Svg drawingOf(const Row& row);

/// The pictures that a table of drawings lists, at `scale`.
///
/// A row gives the `name` of a picture and its `art`. `size`, where given, is the width at scale 1; otherwise
/// the art keeps its own size.
std::vector<Sprite> readDrawings(const QString& path, int scale = 1);

}  // namespace pictureboard::content
