/*
 * Places the rows at the ends first and then fits the title, or the middle row if it has items,
 * into what is left between them. measure() and layOut() choose between title and middle row by
 * the same test, the number of children in the middle.
 */
#include "kit/panels/Header.h"

namespace pictureboard {

Header::Header()
{
    m_title->setWordWrap(false);
    // This also gives the rows their layout, not just a gap of 0.
    setGap(0);
}

void Header::setGap(double gap)
{
    for (LayoutGroup* items : {m_left, m_center, m_right})
        items->setLayout(Row{.gap = gap, .vertical = Align::Center});
}

QSizeF Header::measure(const Extent&) const
{
    const QSizeF middle = m_center->numChildren() > 0 ? m_center->sizeFor({}) : m_title->sizeFor({});
    return {m_left->width() + middle.width() + m_right->width() + 2 * m_titleGap,
            std::max({m_left->height(), middle.height(), m_right->height()})};
}

void Header::layOut()
{
    // Both rows must be in place before placeBetweenItems() reads their edges.
    placeAnchored(m_left, {.left = padding().left(), .centerY = 0}, size()).apply();
    placeAnchored(m_right, {.right = padding().right(), .centerY = 0}, size()).apply();

    m_title->setVisible(m_center->numChildren() == 0);
    if (!m_title->isVisible())
        return placeBetweenItems(m_center);
    // A title that has to shrink must stay in the middle of the bar's height.
    TextFormat format = m_title->format();
    format.alignment = Qt::AlignCenter;
    m_title->setFormat(format);
    placeBetweenItems(m_title);
}

void Header::placeBetweenItems(Control* middle)
{
    const double from = m_left->bounds().right() + m_titleGap;
    // Zero when the rows meet or overlap, so the length cannot become negative.
    const double room = std::max(0.0, m_right->x() - m_titleGap - from);
    const double length = std::min(middle->sizeFor({}).width(), room);
    const double centered = (width() - length) / 2;
    const bool fitsCentered = centered >= from && centered + length <= from + room;
    // In a bar 400 wide with free space from 110 to 340, a title of 160 is centred at 120. One of
    // 200 would start at 100, under the left row, so it goes to 110 + 15 = 125.
    const double left = fitsCentered ? centered : from + (room - length) / 2;
    placeAnchored(middle, {.left = left, .right = width() - left - length, .centerY = 0}, size()).apply();
}

}  // namespace pictureboard
