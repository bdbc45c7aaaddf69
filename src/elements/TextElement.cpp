#include "elements/TextElement.h"

namespace pictureboard {

TextElement::TextElement(QString text, TextFormat format)
    : m_text(std::move(text))
    , m_format(std::move(format))
{
    m_format.alignment = Qt::AlignCenter;
}

void TextElement::setText(const QString& text)
{
    m_text = text;
    showText();
}

void TextElement::setFormat(TextFormat format)
{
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
