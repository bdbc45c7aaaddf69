/*
 * Breaks a text into lines, shapes each line and sets its glyph clusters along an arc as child
 * letters. The work runs in three stages, showText(), showFormat() and arrange(), each calling the
 * next. A change enters at the first stage it affects: new text at the top, a new format at the
 * second, a new arc at the last.
 */
#include "elements/TextBox.h"

#include "data/Main.h"
#include "display/text/TextBlock.h"
#include "elements/LineSplitting.h"
#include "elements/TextBoxLetter.h"

namespace pictureboard {
namespace {

constexpr double kWidestLineShare = 0.8;  ///< Of the stage's width.
constexpr QSizeF kSmallestTouchArea(48, 48);

}  // namespace

TextBox::TextBox(const QString& text, const TextFormat& format)
    : TextElement(text, format)
{
    // The base constructor cannot reach this class's override, so the first build starts here.
    showText();
}

void TextBox::setArc(double arc)
{
    if (std::exchange(m_arc, arc) != arc)
        arrange();
}

DisplayObject* TextBox::hitTest(QPointF point)
{
    if (childList().empty())
        return Element::hitTest(point);
    const double reach = fingerReach();
    for (const DisplayObject* child : childList()) {
        const auto* letter = qobject_cast<const TextBoxLetter*>(child);
        if (letter && reach > 0 && letter->isWithin(letter->transform().inverted().map(point), reach))
            return this;
    }
    return nullptr;
}

void TextBox::showText()
{
    TextFormat measured = shownFormat();
    // Only the line breaks use the whole size: 24.7 is measured as 24, and the letters are still
    // shaped at 24.7.
    measured.size = std::trunc(measured.size);
    m_lines = splitText(text(), kWidestLineShare * Main::STAGE_WIDTH,
                        [&](const QString& line) { return TextBlock(line, measured).size().width(); });
    showFormat();
}

void TextBox::showFormat()
{
    disposeChildren();
    m_measuredLines.clear();
    for (const QString& line : std::as_const(m_lines)) {
        // The engine shapes the whole line, so that scripts join, runs take their direction and pairs keep
        // their kerning; only then are its clusters set along the arc.
        const auto shaped = std::make_shared<const TextBlock>(line, shownFormat());
        // An empty line gets its entry too, which keeps the entries in step with the lines.
        MeasuredLine& widths = m_measuredLines.emplace_back();
        for (GlyphCluster& cluster : shaped->clusters())
            widths.push_back(add<TextBoxLetter>(shaped, std::move(cluster))->advance());
    }
    arrange();
}

void TextBox::arrange()
{
    const ArcLayout layout = layOutOnArc(m_measuredLines, m_arc, format().size);
    // The layout decides which bend is in force, so the requested value is overwritten.
    m_arc = layout.arc;

    QRectF covered;
    auto pose = layout.poses.begin();
    // Poses are matched to letters by order alone. The children must therefore be exactly the
    // letters, added line by line and cluster by cluster like the measured widths.
    for (DisplayObject* letter : childList()) {
        letter->setPosition(pose->center);
        letter->setRotation(pose->rotation);
        covered |= letter->bounds();
        ++pose;
    }
    setOwnBounds({covered.topLeft(), covered.size().expandedTo(kSmallestTouchArea)});
}

}  // namespace pictureboard
