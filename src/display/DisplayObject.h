#pragma once

#include "display/Geometry.h"
#include "display/Touch.h"
#include "display/gpu/BlendMode.h"
#include "platform/Disposable.h"

#include <memory>

namespace pictureboard {

class Container;
class FilterCache;
class FragmentFilter;
class Painter;
class Stage;

/// Something in the display tree. Its container owns it; dispose() ends it.
///
/// Its own space is placed in its container's by moving the pivot to the origin, scaling, skewing, turning,
/// and moving to the position.
class DisplayObject : public Disposable {
    Q_OBJECT

public:
    DisplayObject();
    ~DisplayObject() override;

    Container* parentContainer() const { return m_container; }
    Stage* stage() const { return m_stage; }
    /// Whether this is the given object or lies inside it.
    bool isWithin(const DisplayObject* object) const;

    QPointF position() const { return m_position; }
    double x() const { return m_position.x(); }
    double y() const { return m_position.y(); }
    void setPosition(QPointF position);
    void setX(double x) { setPosition({x, y()}); }
    void setY(double y) { setPosition({x(), y}); }

    QPointF pivot() const { return m_pivot; }
    void setPivot(QPointF pivot);
    void centerPivot() { setPivot(ownBounds().center()); }

    double scaleX() const { return m_scale.x(); }
    double scaleY() const { return m_scale.y(); }
    void setScale(double x, double y);
    void setScale(double scale) { setScale(scale, scale); }
    void setScaleX(double scale) { setScale(scale, scaleY()); }
    void setScaleY(double scale) { setScale(scaleX(), scale); }

    /// Clockwise, always between −π and π.
    double rotation() const { return m_rotation; }
    void setRotation(double angle);
    /// The angles by which the y axis (x) and the x axis (y) are turned.
    QPointF skew() const { return m_skew; }
    void setSkew(QPointF angles);

    /// The size of the bounds in the container. Setting it scales the object.
    virtual double width() const { return bounds().width(); }
    virtual double height() const { return bounds().height(); }
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    double alpha() const { return m_alpha; }
    void setAlpha(double alpha);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    /// An object at alpha 0 still takes touches; a hidden or untouchable one does not, nor anything inside
    /// it.
    bool isTouchable() const { return m_touchable; }
    void setTouchable(bool touchable) { m_touchable = touchable; }
    /// Without a mode of its own an object blends as its container does.
    void setBlendMode(std::optional<BlendMode> mode);
    /// The filter's output is cached, and follows the object's content. Null removes it.
    void setFilter(std::unique_ptr<FragmentFilter> filter);

    /// From the object's own space into its container's.
    const QTransform& transform() const;
    /// From the object's own space into another's. Null stands for the top of the tree.
    QTransform transformTo(const DisplayObject* space) const;
    QPointF localToGlobal(QPointF point) const { return transformTo(nullptr).map(point); }
    QPointF globalToLocal(QPointF point) const { return transformTo(nullptr).inverted().map(point); }

    QRectF ownBounds() const { return boundsUnder({}); }
    QRectF bounds() const { return boundsUnder(transform()); }
    QRectF boundsIn(const DisplayObject* space) const { return boundsUnder(transformTo(space)); }
    /// The upright rectangle around the object's content, once that is transformed.
    virtual QRectF boundsUnder(const QTransform& transform) const = 0;

    /// The topmost object that takes a touch at this point of the object's own space.
    virtual DisplayObject* hitTest(QPointF point);

    /// Draws the object as its container does: with its transform, alpha, blend mode and filter.
    void paint(Painter& painter);
    /// Draws the content alone, in the object's own space.
    virtual void render(Painter& painter) = 0;

signals:
    void touched(pictureboard::TouchEvent& event);
    void wheeled(pictureboard::WheelEvent& event);

protected:
    /// Reports that render() would now draw something else.
    virtual void contentChanged();
    /// Sets a field that render() reads.
    template <typename T>
    void setContent(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        contentChanged();
    }

    /// A container hears these before its children. Disposal sends `disposing` instead.
    virtual void addedToStage() {}
    virtual void removedFromStage() {}
    virtual void scaleChanged() {}

    /// Key and input method events, while the object has the stage's focus. True when it used the event.
    virtual bool handleInput(QEvent&) { return false; }
    virtual void focusChanged(bool /*focused*/) {}

    void detach() override;

private:
    friend class Container;
    friend class Stage;

    virtual void setStage(Stage* stage);
    void placementChanged();
    void lookChanged();

    Container* m_container = nullptr;
    Stage* m_stage = nullptr;
    QPointF m_position;
    QPointF m_pivot;
    QPointF m_scale{1, 1};
    QPointF m_skew;
    double m_rotation = 0;
    double m_alpha = 1;
    bool m_visible = true;
    bool m_touchable = true;
    std::optional<BlendMode> m_blendMode;
    std::unique_ptr<FilterCache> m_filter;
    mutable std::optional<QTransform> m_transform;
};

/// How many display objects exist, for finding leaks.
int liveDisplayObjects();

}  // namespace pictureboard
