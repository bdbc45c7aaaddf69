#pragma once

#include "support/app/Journey.h"

namespace pictureboard {

/// Ways of bringing the application to a screen worth a picture, for the programs that render it.

/// Opens the built-in template of that uid on the board. False if the catalogue has none.
bool showBuiltinTemplate(Journey& app, const QString& uid);
/// Opens the symbol browser, past its first-use hint, at the category of that row.
bool showSymbolCategory(Journey& app, int row);

}  // namespace pictureboard
