#pragma once

#include "display/text/TextField.h"

namespace pictureboard {

/// One glyph of an arc text, in a square of twice its font size whose centre is the pivot.
class TextBoxLetter : public TextField {
    Q_OBJECT

public:
    TextBoxLetter(const QString& grapheme, const TextFormat& format);

    /// The width that it takes in its line.
    double advance() const;
};

}  // namespace pictureboard
