/*
 * Spaces dots evenly about the middle of the content and turns a tap back into an index with the
 * same spacing. Selecting from code emits nothing; a tap that picks another page emits changed().
 */
#include "kit/ranges/PageIndicator.h"

#include "display/Geometry.h"

namespace pictureboard {

PageIndicator::PageIndicator(int pageCount)
    : m_pageCount(pageCount)
{
    setInteractive();
    connect(this, &DisplayObject::touched, this, &PageIndicator::choose);
}

void PageIndicator::setSymbols(const Skin& normal, const Skin& selected)
{
    setLayoutField(m_normal, normal);
    setLayoutField(m_selected, selected);
}

QPointF PageIndicator::dotCenter(int index) const
{
    // At a pitch of 20, three dots lie at -20, 0 and 20 from the middle, and two at -10 and 10.
    return contentRect().center() + QPointF((index - (m_pageCount - 1) / 2.0) * pitch(), 0);
}

QSizeF PageIndicator::measure(const Extent&) const
{
    // No gap follows the last dot: three of 12 with gaps of 8 take 60 - 8 = 52.
    return {std::max(0.0, m_pageCount * pitch() - m_gap), dotSize().height()};
}

void PageIndicator::render(Painter& painter)
{
    Control::render(painter);
    for (int index = 0; index < m_pageCount; ++index) {
        const Skin& dot = index == m_selectedIndex ? m_selected : m_normal;
        dot.paint(painter, {(dotCenter(index) - centerOf(dot.naturalSize())).toPoint(), dot.naturalSize()});
    }
}

void PageIndicator::choose(const TouchEvent& event)
{
    const Touch* touch = event.touchOn(this, TouchPhase::Ended);
    // Without a page the upper bound of the clamp below would be -1, under its lower one.
    if (!touch || !isEnabled() || m_pageCount < 1 || !touchRect().contains(touch->location(this)))
        return;
    const int index =
        std::clamp(qRound((touch->location(this).x() - dotCenter(0).x()) / pitch()), 0, m_pageCount - 1);
    if (index == m_selectedIndex)
        return;
    setSelectedIndex(index);
    emit changed(index);
}

}  // namespace pictureboard
