/*
 * Measures and sizes a layout group for a view that scrolls along one axis, fixing the size across
 * the view and leaving the length to the content.
 */
#include "kit/scrolling/ScrollContainer.h"

namespace pictureboard {

ScrollContainer::ScrollContainer(const Row& row)
    : ScrollContainer(Qt::Horizontal, row)
{
}

ScrollContainer::ScrollContainer(const Column& column)
    : ScrollContainer(Qt::Vertical, column)
{
}

ScrollContainer::ScrollContainer(Qt::Orientation direction, const Layout& layout)
    : Scroller(direction)
    , m_content(pane()->add<LayoutGroup>(layout))
{
}

QSizeF ScrollContainer::measure(const Extent& room) const
{
    return m_content->sizeFor(axis().extent({}, axis().across(room)));
}

double ScrollContainer::layOutContent()
{
    const QSizeF view = contentRect().size();
    // A content of 300 in a view of 500 is made 500 long, which leaves nothing to scroll.
    const double length = std::max(axis().along(measure(Extent::of(view))), axis().along(view));
    m_content->assignSize(axis().extent(length, axis().across(view)));
    return length;
}

}  // namespace pictureboard
