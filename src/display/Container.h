#pragma once

#include "display/DisplayObject.h"

namespace pictureboard {

/// A display object that shows and owns others, the first one lowest. Its bounds are those of its visible
/// children.
class Container : public DisplayObject {
    Q_OBJECT

public:
    ~Container() override;

    /// Makes a new topmost child.
    template <std::derived_from<DisplayObject> T, typename... Arguments>
    T* add(Arguments&&... arguments)
    {
        return addChild(std::make_unique<T>(std::forward<Arguments>(arguments)...));
    }

    /// Takes over an object and puts it at an index, or on top.
    template <std::derived_from<DisplayObject> T>
    T* addChild(std::unique_ptr<T> child, int index = kTop)
    {
        T* added = child.release();
        adopt(added, index);
        return added;
    }

    /// The same for an object that another container, this one or another QObject owns.
    void adopt(DisplayObject* child, int index = kTop);
    /// Stops showing a child without ending it. This container still owns it.
    void removeChild(DisplayObject* child);
    void disposeChildren();

    /// Do not add, move or dispose children while walking this; childrenOfType() is a copy.
    const std::vector<DisplayObject*>& childList() const { return m_children; }
    int numChildren() const { return static_cast<int>(m_children.size()); }
    /// −1 for an object that is no child.
    int childIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);

    template <typename T>
    std::vector<T*> childrenOfType() const
    {
        std::vector<T*> found;
        for (DisplayObject* child : m_children) {
            if (auto* match = dynamic_cast<T*>(child))
                found.push_back(match);
        }
        return found;
    }

    /// Nothing outside this rectangle of the container's own space shows or takes touches.
    const std::optional<QRectF>& clipRect() const { return m_clipRect; }
    void setClipRect(std::optional<QRectF> rect) { setContent(m_clipRect, rect); }
    /// A touch on anything inside a touch group has the container itself as its target.
    void setTouchGroup(bool group) { m_touchGroup = group; }

    QRectF boundsUnder(const QTransform& transform) const override;
    DisplayObject* hitTest(QPointF point) override;
    void render(Painter& painter) override;

    static constexpr int kTop = std::numeric_limits<int>::max();

protected:
    /// A child was added, removed, disposed, shown, hidden or moved in the order.
    virtual void childrenChanged() {}

private:
    friend class DisplayObject;
    friend class Stage;

    void setStage(Stage* stage) override;
    void unlink(DisplayObject* child);

    std::vector<DisplayObject*> m_children;
    std::optional<QRectF> m_clipRect;
    bool m_touchGroup = false;
};

}  // namespace pictureboard
