#pragma once

#include "display/time/Clock.h"
#include "kit/Control.h"
#include "kit/scrolling/DragGesture.h"

namespace pictureboard {

/// A content that slides to the right to uncover a menu. A drag from the left edge opens it; a tap on the
/// content or a drag to the left closes it. While it is open the content takes no touches. Give it a size.
class Drawer : public Control {
    Q_OBJECT
public:
    Drawer();

    /// The menu keeps its width and takes the drawer's height.
    template <std::derived_from<Control> T, typename... Arguments>
    T* setMenu(Arguments&&... arguments)
    {
        T* menu = m_menuHolder->add<T>(std::forward<Arguments>(arguments)...);
        m_menu = menu;
        return menu;
    }

    template <std::derived_from<DisplayObject> T, typename... Arguments>
    T* setContent(Arguments&&... arguments)
    {
        return m_contentHolder->add<T>(std::forward<Arguments>(arguments)...);
    }

    /// True from when it starts to slide open until it starts to slide shut.
    bool isOpen() const { return m_open; }
    void setOpen(bool open);
    void toggle() { setOpen(!m_open); }

    DisplayObject* hitTest(QPointF point) override;

signals:
    /// The menu is about to show.
    void opening();
    /// It has come to rest after isOpen() changed, also when it turned back on the way.
    void opened();
    void closed();

protected:
    void layOut() override;

private:
    bool takesDrag(const Touch& touch) const;
    void closeOnTap(const TouchEvent& event);
    void slideTo(double offset);
    void comeToRest();

    Control* m_menuHolder = add<Control>();
    Container* m_contentHolder = add<Container>();
    Control* m_menu = nullptr;
    DragGesture* m_drag;
    Job m_slide;
    double m_offset = 0;
    bool m_open = false;
    bool m_turned = false;  ///< Whether isOpen() has changed since it was last at rest.
};

}  // namespace pictureboard
