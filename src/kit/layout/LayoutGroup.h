#pragma once

#include "kit/Control.h"
#include "kit/layout/Layout.h"

namespace pictureboard {

/// A control that places its children, of any kind, by a layout. Hidden children take no room.
///
///     auto* buttons = add<LayoutGroup>(Row{.gap = gap, .horizontal = Align::Center});
class LayoutGroup : public Control {
    Q_OBJECT
public:
    explicit LayoutGroup(const Layout& layout = {});

    void setLayout(const Layout& layout) { setLayoutField(m_layout, layout); }
    /// Takes a child out of the layout and ties it to the group's edges, whatever the padding. Along an axis
    /// without an anchor it stays where it is put. It does not count when the group measures itself.
    void setAnchors(DisplayObject* child, const Anchors& anchors);

protected:
    QSizeF measure(const Extent& room) const override;
    void layOut() override;
    void childrenChanged() override { invalidate(); }

private:
    std::vector<DisplayObject*> itemsInLayout() const;

    Layout m_layout;
    std::vector<std::pair<Guard<DisplayObject>, Anchors>> m_anchored;
};

}  // namespace pictureboard
