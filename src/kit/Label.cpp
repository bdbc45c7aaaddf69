/*
 * Sizes a text field to its text. measure() works the size out from the text, the format and the
 * line limit without touching the field, and layOut() later hands the field the content rectangle.
 */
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
    // An equal text returns early, so that setting the same text again asks for no new layout.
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

void Label::setMaxLines(int lines)
{
    setLayoutField(m_maxLines, std::optional(lines));
}

QSizeF Label::measure(const Extent& room) const
{
    const double wrapWidth = m_wordWrap ? room.width.value_or(kNoWrap) : kNoWrap;
    if (!m_maxLines)
        return TextBlock(text(), format(), wrapWidth).size();
    // Lines as high as the size at the least: the start holds more than the lines can show.
    const QSizeF most(wrapWidth, *m_maxLines * format().size);
    const TextBlock start(shownStart(text(), format(), most).toString(), format(), wrapWidth);
    return start.size().boundedTo({start.size().width(), *m_maxLines * start.lineHeight()});
}

void Label::layOut()
{
    m_field->setPosition(contentRect().topLeft().toPoint());
    m_field->setSize(contentRect().size());
}

}  // namespace pictureboard
