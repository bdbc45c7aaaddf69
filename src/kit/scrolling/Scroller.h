#pragma once

#include "kit/layout/Layout.h"
#include "kit/scrolling/DragGesture.h"
#include "kit/scrolling/ScrollBar.h"
#include "kit/scrolling/ScrollMotion.h"

#include <limits>

namespace pictureboard {

/// A window on a content that is longer than it in one direction, moved by dragging and by the mouse wheel.
/// The padding scrolls with the content.
class Scroller : public Control {
    Q_OBJECT
public:
    /// The direction in which it scrolls.
    Axis axis() const { return m_axis; }
    double scrollPosition() const { return m_motion.position(); }
    double maxScrollPosition();
    /// At most to either end.
    void scrollTo(double position, double seconds = 0);
    bool isScrolling() const { return m_drag->isDragging() || m_motion.isMoving(); }

    /// On at first.
    void setScrollBarVisible(bool visible) { m_bar->setVisible(visible); }

    /// A page is as long as the scroller.
    void setSnapsToPages(bool snaps) { m_snapsToPages = snaps; }
    int page() const;
    int pageCount();
    void scrollToPage(int page);

    DisplayObject* hitTest(QPointF point) override;

signals:
    /// It has come nearest to another page.
    void pageChanged(int page);

protected:
    explicit Scroller(Qt::Orientation direction);

    /// Places the content in the pane, as if nothing were scrolled, and returns its length.
    virtual double layOutContent() = 0;
    /// The position has changed.
    virtual void viewMoved() {}

    Control* pane() const { return m_pane; }
    ScrollMotion& motion() { return m_motion; }
    void setContentLength(double length);
    void layOut() override;

private:
    double pageLength() const { return std::max(1.0, m_axis.along(size())); }
    bool canScroll() const { return isEnabled() && m_motion.maximum() > 0; }
    void release(double velocity);
    void turnWheel(WheelEvent& event);
    void animate();
    void showPosition();

    Axis m_axis;
    Control* m_pane = add<Control>();
    ScrollBar* m_bar;
    DragGesture* m_drag;
    ScrollMotion m_motion;
    Job m_animation;
    /// When the motion last ran out, on the wall clock that times touches.
    double m_cameToRestAt = -std::numeric_limits<double>::infinity();
    double m_shownPosition = 0;
    int m_shownPage = 0;
    bool m_snapsToPages = false;
};

}  // namespace pictureboard
