#pragma once

#include "display/InputLag.h"
#include "display/Stage.h"
#include "display/gpu/Gpu.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>

namespace pictureboard {

/// The window that shows a stage and feeds it touches and keys. It draws only when something has changed,
/// and runs the frame clock while it can be seen.
class StageWindow : public QWindow {
    Q_OBJECT

public:
    /// The size is the stage's, in pixels of the screen.
    explicit StageWindow(QSize size);
    ~StageWindow() override;

    Stage& stage() { return m_stage; }
    /// Open it before anything is drawn.
    Gpu& gpu() { return m_gpu; }

signals:
    void frameShown();

protected:
    bool event(QEvent* event) override;

private:
    void followVisibility();
    void scheduleFrame();
    void drawFrame();

    void handleTouch(const QTouchEvent& event);
    void handleMouse(const QMouseEvent& event, TouchPhase phase);
    void handleWheel(const QWheelEvent& event);
    void handleKey(QKeyEvent& event);

    Gpu m_gpu;
    Stage m_stage;
    QTimer m_frameTimer;
    QElapsedTimer m_sinceFrame;
    /// Touches and the mouse may be timed by different counts.
    InputLag m_touchLag;
    InputLag m_mouseLag;
    bool m_inForeground = false;
};

}  // namespace pictureboard
