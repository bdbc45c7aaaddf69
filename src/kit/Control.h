#pragma once

#include "display/Container.h"
#include "kit/layout/Extent.h"
#include "kit/style/Skin.h"

#include <typeindex>

namespace pictureboard {

/// The base of everything in the kit: a box with a background that is sized rather than scaled.
///
/// Each side is what was set, else what the layout around it gives it, else what its content measures. Sizes
/// can be read at any time; children are placed later, once, before the next frame or touch.
class Control : public Container {
    Q_OBJECT
public:
    const QString& styleName() const { return m_styleName; }
    /// A control that has been styled under another name takes the new look at once.
    void setStyleName(const QString& name);
    /// Takes the style sheet's look now instead of on joining the stage, so that it can be overridden or
    /// measured with it.
    void applyStyle();
    /// What the style sheet knows the control as.
    virtual std::type_index kind() const { return typeid(*this); }

    /// In its own space, whatever its scale.
    QSizeF size() const;
    /// The sides that were set or that a layout has given, for which nothing has to be measured.
    Extent givenSize() const { return sidesFor(m_assigned); }
    QRectF rect() const { return {{0, 0}, size()}; }
    double width() const override { return size().width(); }
    double height() const override { return size().height(); }
    void setWidth(double width) override { setSizing(m_explicit.width, {width}); }
    void setHeight(double height) override { setSizing(m_explicit.height, {height}); }
    void setSize(QSizeF size) { setSizing(m_explicit, Extent::of(size)); }
    /// The least size that it measures.
    void setMinSize(QSizeF size) { setSizing(m_minSize, size); }
    void setMaxSize(const Extent& size) { setSizing(m_maxSize, size); }

    /// In a row or column, its share of the room that the others leave.
    double stretch() const { return m_stretch; }
    void setStretch(double share = 1) { setSizing(m_stretch, share); }
    /// Whether it gives way in a row or column that is too short. Labels and scrollers do at first.
    bool isSqueezable() const { return m_squeezable; }
    void setSqueezable(bool squeezable) { setSizing(m_squeezable, squeezable); }

    const QMarginsF& padding() const { return m_padding; }
    void setPadding(const QMarginsF& padding) { setLayoutField(m_padding, padding); }
    void setPadding(double all) { setPadding({all, all, all, all}); }
    /// A control with a background takes the touches on it, even where that is transparent.
    const Skin& background() const { return m_background; }
    void setBackground(const Skin& skin);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    /// A smaller control also takes the touches around it, unless they are nearer to another.
    void setMinTouchSize(QSizeF size) { m_minTouchSize = size; }
    /// Where it takes touches, in its own space: its size, grown to the least touch size around its middle.
    QRectF touchRect() const;

    /// Has it measured and laid out again. Only a change of size of a child that is no control needs this.
    void invalidate();
    /// Places the children, and theirs, now.
    void validate();

    /// For layouts: the sides that were set, the size it would have if given these, and giving them.
    const Extent& explicitSize() const { return m_explicit; }
    QSizeF sizeFor(const Extent& given) const;
    void assignSize(const Extent& given);

    QRectF boundsUnder(const QTransform& transform) const override { return transform.mapRect(rect()); }
    DisplayObject* hitTest(QPointF point) override;
    void render(Painter& painter) override;

signals:
    /// It was laid out at a new size.
    void resized();

protected:
    /// Runs once, on first joining the stage and after the style. Children added here are styled at once.
    virtual void initialize() {}
    /// The size that the content needs, without the padding, when it has this room. It changes nothing, as it
    /// runs whenever a size is read; what only laying out brings about is measured again after invalidate().
    virtual QSizeF measure(const Extent& /*room*/) const { return {0, 0}; }
    virtual void layOut() {}
    /// It was enabled or disabled, or a state of a derived kind has changed.
    virtual void stateChanged() {}

    QRectF contentRect() const;
    /// Makes it the target of every touch on it, except those on another such control inside it.
    void setInteractive() { m_interactive = true; }
    /// Asks for layOut() when the size cannot have changed.
    void requestLayout();

    /// Sets a field that measure() or layOut() reads.
    template <typename T>
    void setLayoutField(T& field, const T& value)
    {
        if (std::exchange(field, value) != value)
            invalidate();
    }

    void addedToStage() override;

private:
    template <typename T>
    void setSizing(T& field, const T& value)
    {
        if (std::exchange(field, value) != value)
            sizingChanged();
    }

    void sizingChanged();
    Extent sidesFor(const Extent& given) const;
    QSizeF measureWithin(Extent sides) const;
    DisplayObject* nearestHit(QPointF point, DisplayObject* hit);

    QString m_styleName;
    Extent m_explicit;
    Extent m_assigned;
    QSizeF m_minSize{0, 0};
    Extent m_maxSize;
    QSizeF m_minTouchSize{0, 0};
    double m_stretch = 0;
    QMarginsF m_padding;
    Skin m_background;
    mutable std::vector<std::pair<Extent, QSizeF>> m_measured;  ///< A memo of measure(), until invalidated.
    QSizeF m_laidOutSize;
    bool m_squeezable = false;
    bool m_enabled = true;
    bool m_interactive = false;
    bool m_styled = false;
    bool m_initialized = false;
    bool m_needsLayout = true;
};

}  // namespace pictureboard
