#pragma once

#include "elements/ArcLayout.h"
#include "elements/TextElement.h"

namespace pictureboard {

/// The element that is a text set along an arc, glyph cluster by glyph cluster, each where the shaped line
/// puts it. Its origin is the middle of its first line as that lies when straight, which is then exactly as
/// the same text set straight. Paragraphs are separated by carriage returns.
class TextBox : public TextElement {
    Q_OBJECT

public:
    TextBox(const QString& text, const TextFormat& format);

    ElementKind kind() const override { return ElementKind::TextBox; }
    /// The copy is straight.
    std::unique_ptr<Element> clone() const override { return std::make_unique<TextBox>(text(), format()); }

    /// How far the middle is lifted above the ends, in pixels. It reads back as the bend in force.
    double arc() const { return m_arc; }
    void setArc(double arc);

    /// It takes a touch only within a finger's reach of its glyphs, so not on the sky inside its bend; an
    /// empty text takes it anywhere in its least touch area.
    DisplayObject* hitTest(QPointF point) override;

private:
    void showText() final;
    void showFormat() final;
    void arrange();

    QStringList m_lines;
    std::vector<MeasuredLine> m_measuredLines;
    double m_arc = 0;
};

}  // namespace pictureboard
