#pragma once

#include <QString>

namespace pictureboard {

/// What a secret text shows: one dot for each character as a reader sees it, so that a flag or a letter
/// with its marks is one dot too.
QString maskedText(const QString& text);

/// Where a position between the text's UTF-16 units lies in its masked form: a position inside a character
/// counts as its start.
int maskedPosition(const QString& text, int position);

/// The position in the text of a position in its masked form.
int unmaskedPosition(const QString& text, int maskedPosition);

}  // namespace pictureboard
