#pragma once

#include "core/Table.h"

namespace pictureboard::content {

/// The side of a picture symbol at scale 1.
inline constexpr int kSymbolSide = 256;

/// The rows of the picture symbols, and then those of the badges.
const Table& symbolRows();

bool isBadge(const Row& symbol);

/// Whether the application reads the symbol in its own folder, rather than from a copy in the storage folder.
bool isReadInPlace(const Row& symbol);

/// The path of the symbol's files in the application folder, without an extension.
QString symbolPath(const Row& symbol, int scale);

}  // namespace pictureboard::content
