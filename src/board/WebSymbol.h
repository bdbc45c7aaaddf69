#pragma once

#include "services/site/WebItem.h"

namespace pictureboard {

class Board;

/// Puts a symbol of the site on top of the board, a little above the centre, and its description below it.
void addWebSymbol(Board& board, const WebSymbolSample& symbol);

}  // namespace pictureboard
