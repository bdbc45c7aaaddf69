#include "elements/TextBoxLetter.h"

namespace pictureboard {

TextBoxLetter::TextBoxLetter(const QString& grapheme, const TextFormat& format)
    : TextField({2 * format.size, 2 * format.size}, grapheme == u" " ? QString() : grapheme, format)
{
    setWordWrap(false);
    centerPivot();
}

double TextBoxLetter::advance() const
{
    const bool isBlank = text().isEmpty();
    return isBlank ? format().size / 2 : textBounds().width();
}

}  // namespace pictureboard
