/*
 * Keeps the text and the nominal format, and has the subclass redo only what a change calls for,
 * through showText() or showFormat().
 */
#include "elements/TextElement.h"

#include "display/text/FontLibrary.h"

namespace pictureboard {

TextElement::TextElement(QString text, TextFormat format)
    : m_text(std::move(text))
    , m_format(std::move(format))
{
    m_format.alignment = Qt::AlignCenter;
}

TextFormat TextElement::shownFormat() const
{
    TextFormat shown = m_format;
    shown.bold = m_format.bold && fonts().hasFace(m_format.font, true, false);
    shown.italic = m_format.italic && fonts().hasFace(m_format.font, false, true);
    // Bold and italic may each exist without a face that has both. Bold then wins and italic is
    // dropped.
    if (!fonts().hasFace(shown.font, shown.bold, shown.italic))
        shown.italic = false;
    return shown;
}

void TextElement::setText(const QString& text)
{
    m_text = text;
    showText();
}

void TextElement::setFormat(TextFormat format)
{
    // Keeping the centred alignment also means that a format differing only in alignment counts as
    // unchanged.
    format.alignment = m_format.alignment;
    if (std::exchange(m_format, format) != format)
        showFormat();
}

void TextElement::setColor(Rgb color)
{
    TextFormat recolored = m_format;
    recolored.color = color;
    setFormat(recolored);
}

}  // namespace pictureboard
