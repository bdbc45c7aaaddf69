/*
 * Stacks headers, each followed by a window onto its section's content. Opening or closing a
 * section animates its unfolded share between 0 and 1, which changes both the height that
 * measure() asks for and the part that layOut() reveals. The content keeps its full size
 * meanwhile; only the window's clip grows or shrinks.
 */
#include "kit/panels/Accordion.h"

#include "display/Geometry.h"
#include "display/time/Tween.h"

namespace pictureboard {
namespace {

constexpr double kUnfoldTime = 0.4;
constexpr double kArrowTime = 0.2;

}  // namespace

LayoutGroup* Accordion::addSection(const QString& title, const QString& headerStyleName, const Texture& arrow)
{
    auto* header = add<Button>(title, headerStyleName);
    header->setIcon(arrow);
    auto* window = add<Control>();
    auto* content = window->add<LayoutGroup>(Column{.horizontal = Align::Center});

    const int index = static_cast<int>(m_sections.size());
    m_sections.append({header, window, content});
    connect(header, &Button::triggered, this,
            [this, index] { setOpenIndex(index == m_openIndex ? -1 : index); });
    invalidate();
    return content;
}

// Takes −1 or the index of an added section. If another one is open, it folds while the new one
// unfolds.
void Accordion::setOpenIndex(int index)
{
    if (index == m_openIndex)
        return;
    if (m_openIndex >= 0)
        unfold(m_openIndex, false);
    m_openIndex = index;
    if (index >= 0)
        unfold(index, true);
}

void Accordion::unfold(int index, bool open)
{
    Section& section = m_sections[index];
    // A section can be turned round halfway, starting from its present share, so the earlier tween
    // must stop writing to it first.
    section.unfolding.stop();
    section.unfolding = tween(this, kUnfoldTime, Easing::EaseOut)
                            .value(section.unfolded, open ? 1 : 0, [this, index](double unfolded) {
                                // Looked up by index, since adding a section may move the others
                                // in memory.
                                setLayoutField(m_sections[index].unfolded, unfolded);
                            });
    tween(section.header->icon()->image(), kArrowTime).rotation(open ? kPi / 2 : 0);
}

QSizeF Accordion::measure(const Extent& room) const
{
    // A default QSizeF is −1 by −1 and would make the sum one too small.
    QSizeF size(0, 0);
    for (const Section& section : m_sections) {
        const QSizeF header = section.header->sizeFor({.width = room.width});
        const QSizeF content = section.content->sizeFor({.width = room.width});
        // Folded contents count for the width, so opening one does not change it. A header of 40
        // with a content of 200, half unfolded, asks for a height of 140.
        size = {std::max({size.width(), header.width(), content.width()}),
                size.height() + header.height() + content.height() * section.unfolded};
    }
    return size;
}

void Accordion::layOut()
{
    const QRectF area = contentRect();
    double room = area.height();
    // All headers are sized before any content, because a content may take only what they leave
    // together: 400 less three of 40 is 280. One that wants 500 then gets 280, and shows 140 when
    // half unfolded.
    for (const Section& section : m_sections) {
        section.header->assignSize({.width = area.width()});
        room -= section.header->height();
    }

    double y = area.top();
    for (const Section& section : m_sections) {
        section.header->setPosition(QPointF(area.left(), y).toPoint());
        y += section.header->height();

        const double wanted = section.content->sizeFor({.width = area.width()}).height();
        section.content->assignSize({area.width(), std::min(wanted, room)});
        const double shown = std::round(section.content->height() * section.unfolded);
        section.window->setPosition(QPointF(area.left(), y).toPoint());
        section.window->setClipRect(QRectF(0, 0, area.width(), shown));
        section.window->setVisible(shown > 0);
        y += shown;
    }
}

}  // namespace pictureboard
