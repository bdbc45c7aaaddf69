/*
 * Lays out and draws a text in a box, doing the work only when it is needed. The setters drop the
 * block and the texture through setAndLayOut(); block() builds the layout anew on the next
 * request, and textBounds() and render() go through it. A reference from block() is therefore
 * valid only until a setter changes something.
 */
#include "display/text/TextField.h"

#include "display/text/TextBlock.h"

#include <QPainter>

namespace pictureboard {
namespace {

constexpr double kSmallestFontSize = 4;
constexpr double kFontSizePrecision = 0.25;

// Bisects between a size taken as fitting and one found too large: from 12 it probes 8, then 6 or
// 10, until 0.25 or less lies between them. The lower end is never probed, so a text may still
// overflow at 4.
void shrinkToFit(TextBlock& block, QSizeF box, double wrapWidth)
{
    const auto fitsAt = [&](double fontSize) {
        // Words stay whole here, so that one wider than the box counts as not fitting instead of
        // being broken.
        block.reflow(fontSize, wrapWidth, false);
        return block.size().width() <= box.width() + 0.5 && block.size().height() <= box.height() + 0.5;
    };
    double tooLarge = block.fontSize();
    if (fitsAt(tooLarge))
        return;

    double fitting = std::min(kSmallestFontSize, tooLarge);
    while (tooLarge - fitting > kFontSizePrecision) {
        const double middle = std::midpoint(fitting, tooLarge);
        (fitsAt(middle) ? fitting : tooLarge) = middle;
    }
    // Needed because the last probe may have been a size that did not fit.
    block.reflow(fitting, wrapWidth);
}

double alignedStart(double spare, bool centered, bool atEnd)
{
    // For a text larger than its box the spare is negative: −10 gives −5, so it sticks out equally
    // on both sides.
    if (centered)
        return spare / 2;
    return atEnd ? spare : 0;
}

}  // namespace

TextField::TextField(QSizeF size, QString text, TextFormat format)
    : m_size(size)
    , m_text(std::move(text))
    , m_format(std::move(format))
{
}

// Defaulted here, where TextBlock is complete, since the unique_ptr has to delete it.
TextField::~TextField() = default;

template <typename T>
void TextField::setAndLayOut(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    m_block.reset();
    m_texture.clear();
    contentChanged();
}

void TextField::setSize(QSizeF size)
{
    setAndLayOut(m_size, size);
}

void TextField::setText(const QString& text)
{
    setAndLayOut(m_text, text);
}

void TextField::setFormat(const TextFormat& format)
{
    setAndLayOut(m_format, format);
}

void TextField::setWordWrap(bool wrap)
{
    setAndLayOut(m_wordWrap, wrap);
}

void TextField::setOverflow(TextOverflow overflow)
{
    setAndLayOut(m_overflow, overflow);
}

const TextBlock& TextField::block() const
{
    if (!m_block) {
        const double wrapWidth = m_wordWrap ? m_size.width() : kNoWrap;
        const QString text =
            m_overflow == TextOverflow::Elide ? elidedText(m_text, m_format, m_size, m_wordWrap) : m_text;
        m_block = std::make_unique<TextBlock>(text, m_format, wrapWidth);
        if (m_overflow == TextOverflow::Shrink)
            shrinkToFit(*m_block, m_size, wrapWidth);
    }
    return *m_block;
}

QRectF TextField::textBounds() const
{
    const QSizeF spare = m_size - block().size();
    const Qt::Alignment alignment = m_format.alignment;
    return {QPointF(alignedStart(spare.width(), alignment & Qt::AlignHCenter, alignment & Qt::AlignRight),
                    alignedStart(spare.height(), alignment & Qt::AlignVCenter, alignment & Qt::AlignBottom)),
            block().size()};
}

void TextField::render(Painter& painter)
{
    if (m_text.isEmpty())
        return;
    const QPointF corner = textBounds().topLeft();
    m_texture.draw(painter, block().inkBounds().translated(corner), [&](QPainter& image) {
        image.translate(corner);
        block().paint(image);
    });
}

}  // namespace pictureboard
