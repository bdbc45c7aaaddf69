#pragma once

#include "display/text/TextFormat.h"
#include "elements/Element.h"

namespace pictureboard {

/// What the straight text and the arc text have in common. Both are centred, whatever a format's alignment.
class TextElement : public Element {
    Q_OBJECT

public:
    const QString& text() const { return m_text; }
    void setText(const QString& text);

    /// The size is the nominal one: a straight text may be drawn smaller.
    const TextFormat& format() const { return m_format; }
    /// What the element shows of its format: bold and italic only where the font has such faces, as the text
    /// editors offer them. The format itself is kept as it was given.
    TextFormat shownFormat() const;
    /// An arc text keeps its line breaks until its text is set again.
    void setFormat(TextFormat format);
    void setColor(Rgb color);

    bool isLegalForWheel() const override { return false; }

protected:
    TextElement(QString text, TextFormat format);

    virtual void showText() = 0;
    virtual void showFormat() = 0;

private:
    QString m_text;
    TextFormat m_format;
};

}  // namespace pictureboard
