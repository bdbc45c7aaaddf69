/*
 * Keeps the list of children and each child's pointer back to its container in step, and passes
 * bounds, hits, drawing and stage changes down the tree. Adding and moving both go through
 * adopt(), which first unlinks the child from its old container. The stage is told last, once list
 * and pointers agree, because its handlers may change the tree again.
 */
#include "display/Container.h"

#include "display/gpu/Painter.h"

#include <ranges>

namespace pictureboard {

// A child's destructor unlinks itself from its container, so the pointers are cleared while the
// list still exists.
Container::~Container()
{
    // QObject deletes them later, when this is no longer a container.
    for (DisplayObject* child : m_children)
        child->m_container = nullptr;
}

void Container::adopt(DisplayObject* child, int index)
{
    // Adopting itself or an object around it would close the tree into a loop.
    Q_ASSERT(!isWithin(child));
    if (child->isDisposed())
        return;
    if (child->m_container)
        child->m_container->unlink(child);

    // The old link is gone by now, so the count leaves the child out even when it only moves
    // within this container. kTop is clamped to the end.
    m_children.insert(m_children.begin() + std::clamp(index, 0, numChildren()), child);
    child->m_container = this;
    child->setParent(this);
    contentChanged();
    childrenChanged();
    // Does nothing when the child came from a container on the same stage, so such a move sends no
    // removal or addition.
    child->setStage(stage());
}

void Container::removeChild(DisplayObject* child)
{
    if (child->m_container != this)
        return;
    unlink(child);
    child->setStage(nullptr);
}

void Container::disposeChildren()
{
    for (DisplayObject* child : childrenOfType<DisplayObject>())
        child->dispose();
}

int Container::childIndex(const DisplayObject* child) const
{
    const auto found = std::ranges::find(m_children, child);
    return found == m_children.end() ? -1 : static_cast<int>(found - m_children.begin());
}

void Container::setChildIndex(DisplayObject* child, int index)
{
    // The index is limited first, so that asking for kTop counts as no change for the child
    // already on top.
    if (child->m_container == this && childIndex(child) != std::min(index, numChildren() - 1))
        adopt(child, index);
}

QRectF Container::boundsUnder(const QTransform& transform) const
{
    QRectF united;
    for (const DisplayObject* child : m_children) {
        if (child->isVisible())
            united |= child->boundsUnder(child->transform() * transform);
    }
    if (m_clipRect)
        united &= transform.mapRect(*m_clipRect);
    // An empty container reports an empty rectangle at its own origin as transformed, not at the
    // origin of the target space.
    return united.isNull() ? transform.mapRect(QRectF()) : united;
}

DisplayObject* Container::hitTest(QPointF point)
{
    if (m_clipRect && !m_clipRect->contains(point))
        return nullptr;

    // Goes from the topmost child down. A child scaled to 0 has no inverse to map the point with,
    // and is passed over.
    for (DisplayObject* child : m_children | std::views::reverse) {
        if (!child->isVisible() || !child->isTouchable() || !child->transform().isInvertible())
            continue;
        if (DisplayObject* hit = child->hitTest(child->transform().inverted().map(point)))
            return m_touchGroup ? this : hit;
    }
    return nullptr;
}

void Container::render(Painter& painter)
{
    const Painter::Scope scope(painter);
    if (m_clipRect && !painter.clipTo(*m_clipRect))
        return;
    for (DisplayObject* child : m_children)
        child->paint(painter);
}

void Container::setStage(Stage* stage)
{
    if (stage == this->stage())
        return;
    DisplayObject::setStage(stage);
    // A handler may have added, moved or disposed children.
    for (DisplayObject* child : childrenOfType<DisplayObject>()) {
        // Asks for the stage again instead of passing the argument on, since a handler may also
        // have moved this container.
        if (child->m_container == this)
            child->setStage(this->stage());
    }
}

// Leaves the child's QObject parent and its stage as they were; the caller sets those that should
// change.
void Container::unlink(DisplayObject* child)
{
    std::erase(m_children, child);
    child->m_container = nullptr;
    contentChanged();
    childrenChanged();
}

}  // namespace pictureboard
