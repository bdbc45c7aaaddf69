/*
 * Lays the text out in a child field, slides that field about inside a box and paints selection,
 * composition and caret around it. The setters store their value and call refresh(), which sizes
 * the field, scrolls to the caret and restarts the blinking. Positions count characters of the
 * shown text; points convert to them through the field's position, its text's corner and the
 * layout scale.
 */
#include "kit/text/TextView.h"

#include "display/gpu/Painter.h"
#include "display/text/TextBlock.h"

namespace pictureboard {
namespace {

constexpr double kBlinkTime = 0.5;
constexpr Rgb kSelectionColor = 0x157DFB;
constexpr double kSelectionAlpha = 0.45;

/// Of the caret and the underline.
double strokeWidth(const TextFormat& format)
{
    constexpr double kShareOfSize = 0.06;
    // Size 40 gives 2.4, rounded to 2; size 6 gives 0.36, which rounds to 0 and is raised to 1.
    return std::max(1.0, std::round(format.size * kShareOfSize));
}

}  // namespace

void TextView::setFormat(const TextFormat& format)
{
    m_format = format;
    refresh();
}

void TextView::setMultiline(bool multiline)
{
    m_multiline = multiline;
    refresh();
}

void TextView::setBox(QSizeF size)
{
    if (std::exchange(m_box, size) != size)
        refresh();
}

void TextView::show(const QString& text, const Marks& marks)
{
    m_field->setText(text);
    m_marks = marks;
    refresh();
}

void TextView::setActive(bool active)
{
    m_active = active;
    refresh();
}

bool TextView::scrollBy(double distance)
{
    scrollTo(m_offset + QPointF(0, distance));
    // Tells whether the text can scroll at all, so it stays true at either end.
    return m_multiline && m_field->size().height() > m_box.height();
}

void TextView::refresh()
{
    TextFormat format = m_format;
    format.alignment =
        (format.alignment & Qt::AlignHorizontal_Mask) | (m_multiline ? Qt::AlignTop : Qt::AlignVCenter);
    m_field->setFormat(format);
    m_field->setWordWrap(m_multiline);
    const QSizeF text = TextBlock(m_field->text(), format, m_multiline ? m_box.width() : kNoWrap).size();
    // The field is at least as large as the box, so the limits that scrollTo() clamps to cannot be
    // negative.
    m_field->setSize(m_multiline ? QSizeF(m_box.width(), std::max(m_box.height(), text.height()))
                                 : QSizeF(std::max(m_box.width(), text.width()), m_box.height()));

    // A text that is not being edited shows its start.
    const QRectF caret = m_active ? caretInField() : QRectF();
    // Moves no further than needed. In a box 100 wide at offset 0, a caret at 130 gives 30; from
    // offset 50, a caret at 20 gives 20. While inactive, the empty rectangle gives 0.
    scrollTo({std::min(caret.left(), std::max(m_offset.x(), caret.left() - m_box.width())),
              std::min(caret.top(), std::max(m_offset.y(), caret.bottom() - m_box.height()))});
    restartBlinking();
}

void TextView::scrollTo(QPointF offset)
{
    const QSizeF hidden = m_field->size() - m_box;
    m_offset = {std::clamp(offset.x(), 0.0, hidden.width()), std::clamp(offset.y(), 0.0, hidden.height())};
    m_field->setPosition(-m_offset.toPoint());
}

void TextView::restartBlinking()
{
    m_blinking.stop();
    // Lit again after each refresh, so the caret stays visible while the user types.
    m_caretLit = m_active;
    contentChanged();
    if (m_active)
        m_blinking =
            frameClock().repeatCall(this, kBlinkTime, [this] { setContent(m_caretLit, !m_caretLit); });
}

int TextView::positionAt(QPointF point) const
{
    const TextBlock& block = m_field->block();
    const QPointF inBlock = point - m_field->position() - m_field->textBounds().topLeft();
    const int lines = block.layout().lineCount();
    if (lines == 0)
        return 0;
    const int index = std::clamp(qFloor(inBlock.y() / block.lineHeight()), 0, lines - 1);
    const QTextLine line = block.layout().lineAt(index);
    // If the first of two lines holds characters 0 to 4, a point past its right end gives 5, where
    // the caret would show on the second line; stepping back gives 4.
    const int position = line.xToCursor(inBlock.x() / block.layoutScale());
    // The end of any line but the last is the start of the next.
    return index + 1 < lines && position == line.textStart() + line.textLength()
               ? block.layout().previousCursorPosition(position)
               : position;
}

std::optional<int> TextView::positionAfter(Qt::Key key) const
{
    const QRectF caret = caretRect();
    const QPointF point(caret.left(), caret.center().y());
    const QPointF lineDown(0, caret.height());
    const QPointF beyondEnd(2 * m_field->size().width(), 0);
    switch (key) {
    case Qt::Key_Up:
        return positionAt(point - lineDown);
    case Qt::Key_Down:
        return positionAt(point + lineDown);
    case Qt::Key_Home:
        return positionAt(point - beyondEnd);
    case Qt::Key_End:
        return positionAt(point + beyondEnd);
    default:
        return {};
    }
}

QRectF TextView::caretInField() const
{
    const TextBlock& block = m_field->block();
    const QTextLine line = block.layout().lineForTextPosition(m_marks.caret);
    QRectF caret = m_field->textBounds();
    if (line.isValid()) {
        caret = QRectF(caret.left() + line.cursorToX(m_marks.caret) * block.layoutScale(),
                       caret.top() + line.lineNumber() * block.lineHeight(), 0, block.lineHeight());
    }
    // Blanks at the end of a line may hang beyond the box.
    caret.moveLeft(std::round(std::min(caret.left(), m_field->size().width())));
    caret.setWidth(strokeWidth(m_format));
    return caret;
}

std::vector<QRectF> TextView::spansBetween(int from, int to) const
{
    const TextBlock& block = m_field->block();
    const QTextLayout& layout = block.layout();
    const QPointF corner = m_field->position() + m_field->textBounds().topLeft();
    std::vector<QRectF> spans;
    for (int index = 0; index < layout.lineCount(); ++index) {
        const QTextLine line = layout.lineAt(index);
        // Cuts the range to this line, whichever end comes first: 8 to 3 on a line from 5 to 11
        // leaves 5 to 8. An empty range leaves nothing, so render() need not test for one.
        const int start = std::max(std::min(from, to), line.textStart());
        const int end = std::min(std::max(from, to), line.textStart() + line.textLength());
        if (start >= end)
            continue;
        // Where the text engine put these characters: in mixed directions a range of the text shows in
        // pieces, which need not lie between the places of its ends.
        for (const QGlyphRun& run : line.glyphRuns(start, end - start)) {
            // Only left and width come from the run; the line gives top and height, so pieces in
            // different fonts stay level.
            const QRectF piece = run.boundingRect();
            spans.emplace_back(corner +
                                   QPointF(piece.left() * block.layoutScale(), index * block.lineHeight()),
                               QSizeF(piece.width() * block.layoutScale(), block.lineHeight()));
        }
    }
    return spans;
}

void TextView::render(Painter& painter)
{
    // A single line may be taller than the box.
    const double stroke = strokeWidth(m_format);
    const double headroom = m_multiline ? 0 : m_format.size;
    const Painter::Scope scope(painter);
    if (!painter.clipTo(QRectF({0, 0}, m_box).marginsAdded({stroke, headroom, stroke, headroom})))
        return;

    // Highlights go below the text, underline and caret above it, so the order of these steps
    // matters.
    if (m_active) {
        const Painter::Scope veil(painter, {}, kSelectionAlpha);
        for (const QRectF& span : spansBetween(m_marks.anchor, m_marks.caret))
            painter.fillRect(span, kSelectionColor);
    }
    {
        const Painter::Scope veil(painter, {}, kSelectionAlpha);
        for (const auto& [from, to] : m_marks.stressed) {
            for (const QRectF& span : spansBetween(from, to))
                painter.fillRect(span, kSelectionColor);
        }
    }
    Container::render(painter);
    for (const QRectF& span : spansBetween(m_marks.composedStart, m_marks.composedEnd))
        painter.fillRect({span.left(), span.bottom() - stroke, span.width(), stroke}, m_format.color);
    if (m_caretLit && m_marks.anchor == m_marks.caret)
        painter.fillRect(caretRect(), m_format.color);
}

}  // namespace pictureboard
