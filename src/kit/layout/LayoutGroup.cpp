/*
 * Measures and places children through arrange(), using the same filtered items for both, and then
 * ties anchored children to the group's own size.
 */
#include "kit/layout/LayoutGroup.h"

namespace pictureboard {

LayoutGroup::LayoutGroup(const Layout& layout)
    : m_layout(layout)
{
}

void LayoutGroup::setAnchors(DisplayObject* child, const Anchors& anchors)
{
    // Drops the child's earlier anchors, so that it has one entry at most, along with entries
    // whose child is gone.
    std::erase_if(m_anchored, [child](const auto& entry) { return !entry.first || entry.first == child; });
    m_anchored.emplace_back(child, anchors);
    invalidate();
}

QSizeF LayoutGroup::measure(const Extent& room) const
{
    return arrange(m_layout, itemsInLayout(), room).size;
}

void LayoutGroup::layOut()
{
    const QRectF area = contentRect();
    for (const Placement& placement : arrange(m_layout, itemsInLayout(), Extent::of(area.size())).placements)
        placement.apply(area.topLeft());
    for (const auto& [child, anchors] : m_anchored) {
        // A child that has moved to another parent keeps its entry but is not placed from here.
        if (child && child->parentContainer() == this)
            placeAnchored(child, anchors, size()).apply();
    }
}

std::vector<DisplayObject*> LayoutGroup::itemsInLayout() const
{
    std::vector<DisplayObject*> items = childList();
    std::erase_if(items, [](const DisplayObject* child) { return !child->isVisible(); });
    // Anchored children are left out even while visible, or both passes would place them.
    for (const auto& [child, anchors] : m_anchored)
        std::erase(items, child.get());
    return items;
}

}  // namespace pictureboard
