#pragma once

#include "display/Container.h"
#include "display/text/TextField.h"
#include "display/time/Clock.h"

namespace pictureboard {

/// Shows a text with its caret, selection and composition in a box, scrolled so that the caret is in view.
class TextView : public Container {
    Q_OBJECT
public:
    struct Marks {
        int caret = 0;
        int anchor = 0;
        /// What the input method composes, underlined, and the parts of it that it stresses, highlighted.
        int composedStart = 0;
        int composedEnd = 0;
        std::vector<std::pair<int, int>> stressed;
    };

    const TextFormat& format() const { return m_format; }
    void setFormat(const TextFormat& format);
    void setMultiline(bool multiline);
    void setBox(QSizeF size);
    void show(const QString& text, const Marks& marks);
    /// While it is active the caret blinks and the selection shows.
    void setActive(bool active);
    /// False when all of the text is in view.
    bool scrollBy(double distance);

    /// The nearest place between two characters.
    int positionAt(QPointF point) const;
    /// Where Up, Down, Home or End takes the caret; nothing for another key.
    std::optional<int> positionAfter(Qt::Key key) const;
    QRectF caretRect() const { return caretInField().translated(m_field->position()); }

    void render(Painter& painter) override;

private:
    void refresh();
    void scrollTo(QPointF offset);
    void restartBlinking();
    QRectF caretInField() const;
    /// Where the characters between two positions show, in as many pieces as they show in.
    std::vector<QRectF> spansBetween(int from, int to) const;

    TextField* m_field = add<TextField>();
    TextFormat m_format;
    Marks m_marks;
    QSizeF m_box{0, 0};
    QPointF m_offset;
    bool m_multiline = false;
    bool m_active = false;
    bool m_caretLit = false;
    Job m_blinking;
};

}  // namespace pictureboard
