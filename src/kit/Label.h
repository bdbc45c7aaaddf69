#pragma once

#include "display/text/TextField.h"
#include "kit/Control.h"

namespace pictureboard {

/// A text that is as large as it needs to be. It wraps at the width that it is given, and shrinks when its
/// box is too small.
class Label : public Control {
    Q_OBJECT
public:
    explicit Label(const QString& text = {}, const QString& styleName = {});

    const QString& text() const { return m_field->text(); }
    void setText(const QString& text);
    const TextFormat& format() const { return m_field->format(); }
    void setFormat(const TextFormat& format);
    /// On at first.
    void setWordWrap(bool wrap);
    void setOverflow(TextOverflow overflow) { m_field->setOverflow(overflow); }
    /// It is never taller than so many lines, however long its text: with the elided overflow, the last line
    /// that shows ends in an ellipsis.
    void setMaxLines(int lines);

protected:
    QSizeF measure(const Extent& room) const override;
    void layOut() override;

private:
    TextField* m_field;
    bool m_wordWrap = true;
    std::optional<int> m_maxLines;
};

}  // namespace pictureboard
