#pragma once

#include "display/text/TextFormat.h"

namespace pictureboard {

/// The position of a font in Main::FONTS. One that is not offered counts as the first.
int fontIndex(const QString& font);

/// Whether the font has a bold and an italic face.
bool isSystemFont(const QString& font);

/// The nearest format that the text editors offer: one of their fonts, bold or italic only where the font has
/// such faces, and white where the font has colours of its own.
TextFormat withFontRules(TextFormat format);

}  // namespace pictureboard
