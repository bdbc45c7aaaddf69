#pragma once

#include "display/Container.h"
#include "display/TouchDispatcher.h"
#include "platform/Rgb.h"

namespace pictureboard {

/// The root of the display tree. One stage unit is one pixel of the screen.
class Stage : public Container {
    Q_OBJECT

public:
    explicit Stage(QSize size);
    ~Stage() override;

    QSize size() const { return m_size; }
    double width() const override { return m_size.width(); }
    double height() const override { return m_size.height(); }
    void setSize(QSize size);

    /// How long a unit of the stage shows in the window that shows it, in the units in which the system
    /// measures windows and what it draws in them: a dialog of the system's that is as large as the stage's
    /// own rows are shown takes the stage's lengths times this. 1 where no window shows the stage.
    double windowScale() const { return m_windowScale; }
    void setWindowScale(double scale) { m_windowScale = scale; }

    /// What shows where nothing is drawn.
    Rgb color() const { return m_color; }
    void setColor(Rgb color) { setContent(m_color, color); }

    TouchDispatcher& touches() { return m_touches; }

    /// The object that gets keys and input method events.
    DisplayObject* focus() const;
    /// The object that loses the focus hears of it while it still has it, and then the one that gains it.
    void setFocus(DisplayObject* object);
    bool sendToFocus(QEvent& event);

    /// Asks for a frame although nothing has changed yet: layout is pending.
    void requestFrame();
    bool needsFrame() const { return m_needsFrame; }
    /// Has pending layout done. It comes before every frame, snapshot and touch.
    void prepareFrame() { emit layoutDue(); }
    /// Draws one frame in the painter's current space, on the stage's colour, and nothing outside the stage;
    /// the painter is flushed.
    void drawFrame(Painter& painter);

    /// The stage itself takes what nothing else does.
    DisplayObject* hitTest(QPointF point) override;

signals:
    void frameRequested();
    void layoutDue();
    void resized();
    /// The device's back key, or Escape.
    void backPressed();
    void focusMoved();

protected:
    void contentChanged() override { requestFrame(); }

private:
    QSize m_size;
    Rgb m_color = kWhite;
    double m_windowScale = 1;
    TouchDispatcher m_touches{*this};
    Guard<DisplayObject> m_focus;
    bool m_needsFrame = true;
};

/// The application's stage. There is one at a time.
Stage& currentStage();
/// Whether there is a stage at this moment.
bool hasStage();

}  // namespace pictureboard
