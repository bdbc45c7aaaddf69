#pragma once

#include "display/InputLag.h"
#include "display/Stage.h"
#include "display/StageFit.h"
#include "display/gpu/Gpu.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>

class QInputMethodQueryEvent;

namespace pictureboard {

class Painter;

/// The window that shows a stage and feeds it touches and keys. It draws only when something has changed,
/// and runs the frame clock while it can be seen.
///
/// The stage keeps the size that it was made with, which the screens were laid out for. A window that is
/// resized or turned shows the whole stage as large as it fits, in the middle, and draws nothing of it
/// outside its area; touches and the wheel are taken back through the same placement.
class StageWindow : public QWindow {
    Q_OBJECT

public:
    /// Both sizes in pixels of the screen.
    StageWindow(QSize stage, QSize window);
    /// A window of the stage's own size.
    explicit StageWindow(QSize size)
        : StageWindow(size, size)
    {
    }
    ~StageWindow() override;

    Stage& stage() { return m_stage; }
    /// Where the stage shows in the window.
    const StageFit& fit() const { return m_fit; }
    /// The window's size in pixels of the screen.
    QSize pixelSize() const;
    /// Draws one frame of what the window shows, on a target of its pixel size.
    void paint(Painter& painter);
    /// Open it before anything is drawn.
    Gpu& gpu() { return m_gpu; }

signals:
    void frameShown();

protected:
    bool event(QEvent* event) override;

private:
    /// Places the stage in the window's present size.
    void fitStage();
    void followVisibility();
    void scheduleFrame();
    void drawFrame();

    /// Asks the focus, and moves the rectangles of its answer to where the stage shows.
    bool answerQuery(QInputMethodQueryEvent& query);
    void handleTouch(const QTouchEvent& event);
    void handleMouse(const QMouseEvent& event, TouchPhase phase);
    void handleWheel(const QWheelEvent& event);
    void handleKey(QKeyEvent& event);

    Gpu m_gpu;
    Stage m_stage;
    StageFit m_fit;
    QTimer m_frameTimer;
    QElapsedTimer m_sinceFrame;
    /// Touches and the mouse may be timed by different counts.
    InputLag m_touchLag;
    InputLag m_mouseLag;
    bool m_inForeground = false;
};

}  // namespace pictureboard
