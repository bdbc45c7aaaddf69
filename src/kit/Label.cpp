#include "kit/Label.h"

#include "display/text/TextBlock.h"

namespace pictureboard {

Label::Label(const QString& text, const QString& styleName)
    : m_field(add<TextField>(QSizeF(0, 0), text))
{
    setStyleName(styleName);
    setSqueezable(true);
    setOverflow(TextOverflow::Shrink);
}

void Label::setText(const QString& text)
{
    if (text == this->text())
        return;
    m_field->setText(text);
    invalidate();
}

void Label::setFormat(const TextFormat& format)
{
    if (format == this->format())
        return;
    m_field->setFormat(format);
    invalidate();
}

void Label::setWordWrap(bool wrap)
{
    m_field->setWordWrap(wrap);
    setLayoutField(m_wordWrap, wrap);
}

QSizeF Label::measure(const Extent& room) const
{
    return TextBlock(text(), format(), m_wordWrap ? room.width.value_or(kNoWrap) : kNoWrap).size();
}

void Label::layOut()
{
    m_field->setPosition(contentRect().topLeft().toPoint());
    m_field->setSize(contentRect().size());
}

}  // namespace pictureboard
