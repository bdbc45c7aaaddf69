/*
 * Turns window events into stage input and the stage's requests into frames. A request starts a
 * single-shot timer, whose end draws the stage through the placement in m_fit and swaps the
 * buffers. Input takes the opposite way: positions go from window units to pixels and then to
 * stage units before the dispatcher sees them. Visibility governs both: out of sight no frame is
 * drawn, the frame clock rests and touches are cancelled.
 */
#include "display/StageWindow.h"

#include "display/PhysicalPixels.h"
#include "display/gpu/Painter.h"
#include "display/time/Clock.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QScreen>
#include <QTouchEvent>

namespace pictureboard {
namespace {

constexpr int kMouseTouchId = -1;
/// Qt counts 120 to a notch of the wheel.
constexpr double kPixelsPerWheelUnit = 0.75;
/// Around a stage that does not fill the window: dark and plain, so that it does not look like a part of it.
constexpr Rgb kSurround = 0x1A1A1E;
/// What the input method asks of the focus that depends on where the stage shows.
constexpr Qt::InputMethodQueries kPlacedQueries =
    Qt::ImCursorRectangle | Qt::ImAnchorRectangle | Qt::ImInputItemClipRectangle;

// A missing screen, or one that reports less than 30 Hz, falls back to the clock's own step rate.
double framesPerSecond(const QScreen* screen)
{
    constexpr double kSlowest = 30;
    return screen && screen->refreshRate() >= kSlowest ? screen->refreshRate() : kStepsPerSecond;
}

// Stationary points would come out as Moved here, so handleTouch() leaves them out beforehand.
TouchPhase phaseOf(const QEventPoint& point)
{
    switch (point.state()) {
    case QEventPoint::Pressed:
        return TouchPhase::Began;
    case QEventPoint::Released:
        return TouchPhase::Ended;
    default:
        return TouchPhase::Moved;
    }
}

}  // namespace

StageWindow::StageWindow(QSize stage, QSize window)
    : m_stage(stage)
{
    // Surface type and format have to be set before the native window is created, or they do not
    // take effect on it.
    setSurfaceType(OpenGLSurface);
    setFormat(Gpu::surfaceFormat());
    // QWindow measures in device-independent units: 1200 pixels at a ratio of 2 are a width of
    // 600.
    resize(window / devicePixelRatio());
    fitStage();

    m_sinceFrame.start();
    m_frameTimer.setSingleShot(true);
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_frameTimer, &QTimer::timeout, this, &StageWindow::drawFrame);
    connect(&m_stage, &Stage::frameRequested, this, &StageWindow::scheduleFrame);
    connect(&m_stage, &Stage::focusMoved, this, [this] {
        QInputMethod* inputMethod = QGuiApplication::inputMethod();
        inputMethod->update(Qt::ImQueryAll);
        // The keyboard stays up while the focus goes from one field to the next.
        if (!m_stage.focus())
            inputMethod->hide();
    });
    // The application can be suspended or come back without an expose event, so its state is
    // followed as well.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &StageWindow::followVisibility);
}

StageWindow::~StageWindow()
{
    // The stage asks for frames as it empties itself, by when the frame timer has gone.
    m_stage.disconnect(this);
}

bool StageWindow::event(QEvent* event)
{
    switch (event->type()) {
    // Visibility is settled first, because drawFrame() does nothing while the window counts as
    // hidden.
    case QEvent::Expose:
        followVisibility();
        drawFrame();
        return true;
    // This case and the next leave the switch with break, so that QWindow still does its own
    // handling of them.
    case QEvent::Resize:
        fitStage();
        m_stage.requestFrame();
        break;
    // Qt sends this when the native surface has been created and when it is about to be destroyed;
    // the GPU lets go of it either way.
    case QEvent::PlatformSurface:
        m_gpu.leaveSurface(this);
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        handleTouch(*static_cast<QTouchEvent*>(event));
        return true;
    case QEvent::TouchCancel:
        m_stage.touches().cancelAll();
        return true;
    case QEvent::MouseButtonPress:
        handleMouse(*static_cast<QMouseEvent*>(event), TouchPhase::Began);
        return true;
    case QEvent::MouseMove:
        handleMouse(*static_cast<QMouseEvent*>(event), TouchPhase::Moved);
        return true;
    case QEvent::MouseButtonRelease:
        handleMouse(*static_cast<QMouseEvent*>(event), TouchPhase::Ended);
        return true;
    case QEvent::Wheel:
        handleWheel(*static_cast<QWheelEvent*>(event));
        return true;
    case QEvent::KeyPress:
        handleKey(*static_cast<QKeyEvent*>(event));
        return true;
    case QEvent::InputMethod:
        return m_stage.sendToFocus(*event);
    case QEvent::InputMethodQuery:
        return answerQuery(*static_cast<QInputMethodQueryEvent*>(event));
    default:
        break;
    }
    return QWindow::event(event);
}

void StageWindow::fitStage()
{
    m_fit = StageFit(m_stage.size(), pixelSize());
    // From stage units to pixels, then to window units: a fit of 3 on a screen with a ratio of 2
    // gives 1.5.
    m_stage.setWindowScale(m_fit.scale() / devicePixelRatio());
    // Its candidates follow the caret to where it now shows.
    if (m_stage.focus())
        QGuiApplication::inputMethod()->update(kPlacedQueries);
}

void StageWindow::followVisibility()
{
    const auto state = QGuiApplication::applicationState();
    const bool inForeground =
        isExposed() && state != Qt::ApplicationSuspended && state != Qt::ApplicationHidden;
    // Expose events and state changes may repeat what is known; only a real change gets past this
    // line.
    if (std::exchange(m_inForeground, inForeground) == inForeground)
        return;

    if (inForeground) {
        frameClock().run(this, framesPerSecond(screen()));
        scheduleFrame();
    } else {
        frameClock().pause();
        // The release of a finger may not reach a hidden window, and its touch would otherwise
        // stay down.
        m_stage.touches().cancelAll();
    }
}

void StageWindow::scheduleFrame()
{
    // One pending timer serves all requests made before it fires. Those made out of sight are
    // dropped, as followVisibility() schedules a frame on return.
    if (!m_inForeground || m_frameTimer.isActive())
        return;
    // A little early, so that it is the display's own beat that paces the frames where there is one.
    constexpr int kLeadMs = 2;
    // At 60 Hz, 1000 / 60 is cut to 16 and less the lead is 14; if the last frame began 5 ms ago,
    // the timer waits 9. After a longer pause it waits 0.
    const auto period = static_cast<qint64>(1000 / framesPerSecond(screen())) - kLeadMs;
    m_frameTimer.start(static_cast<int>(std::max<qint64>(0, period - m_sinceFrame.elapsed())));
}

void StageWindow::drawFrame()
{
    if (!m_inForeground)
        return;
    // Taken at the start of the frame, so that the time spent drawing counts towards the period.
    m_sinceFrame.start();
    if (!m_gpu.makeCurrent(this)) {
        constexpr int kRetryMs = 250;
        // The stage still counts its frame as requested and will not ask again, so the retry has
        // to be started here.
        m_frameTimer.start(kRetryMs);
        return;
    }

    // Layout done here may request a frame through the timer. Stopping the timer afterwards drops
    // that request, which the frame drawn below already covers.
    m_stage.prepareFrame();
    m_frameTimer.stop();
    Painter painter(m_gpu.windowTarget(pixelSize()));
    paint(painter);
    m_gpu.swapBuffers(this);
    emit frameShown();
}

void StageWindow::paint(Painter& painter)
{
    // The surround covers the whole target first; the stage then clips itself to its own area.
    painter.clear(toQColor(kSurround));
    const Painter::Scope scope(painter, m_fit.transform());
    m_stage.drawFrame(painter);
}

QSize StageWindow::pixelSize() const
{
    return physicalPixels(size(), devicePixelRatio());
}

bool StageWindow::answerQuery(QInputMethodQueryEvent& query)
{
    if (!m_stage.sendToFocus(query))
        return false;
    // The focus answers as if the stage filled the window, in the window's units.
    const double scale = devicePixelRatio();
    // Window units become pixels, pass through the fit and become window units again. With a ratio
    // of 2, a fit of 0.5 and a left margin of 100, x = 40 goes to 80, 140 and finally 70.
    const QTransform placement =
        QTransform::fromScale(scale, scale) * m_fit.transform() * QTransform::fromScale(1 / scale, 1 / scale);
    for (const Qt::InputMethodQuery property :
         {Qt::ImCursorRectangle, Qt::ImAnchorRectangle, Qt::ImInputItemClipRectangle}) {
        // Touches only what was both asked for and answered, so that an unanswered property stays
        // invalid.
        if (const QVariant value = query.value(property); (query.queries() & property) && value.isValid())
            query.setValue(property, placement.mapRect(value.toRectF()));
    }
    return true;
}

void StageWindow::handleTouch(const QTouchEvent& event)
{
    const double lag = m_touchLag.secondsLate(event.timestamp());
    // All points of the event go to the dispatcher together, so handlers see every finger at its
    // new place.
    std::vector<TouchReport> reports;
    for (const QEventPoint& point : event.points()) {
        if (point.state() != QEventPoint::Stationary)
            reports.push_back(
                {point.id(), phaseOf(point), m_fit.toStage(point.position() * devicePixelRatio()), lag});
    }
    m_stage.touches().process(reports);
}

void StageWindow::handleMouse(const QMouseEvent& event, TouchPhase phase)
{
    // A move event names no button, so every move passes. One without the left button held finds
    // no touch under the mouse's id, and the dispatcher ignores it.
    const bool isFinger = event.button() == Qt::LeftButton || phase == TouchPhase::Moved;
    // The system repeats real touches as mouse events.
    if (!isFinger || event.deviceType() == QInputDevice::DeviceType::TouchScreen)
        return;
    const TouchReport report{kMouseTouchId, phase, m_fit.toStage(event.position() * devicePixelRatio()),
                             m_mouseLag.secondsLate(event.timestamp())};
    m_stage.touches().process({&report, 1});
}

void StageWindow::handleWheel(const QWheelEvent& event)
{
    // A device without pixel deltas reports angles: one notch of 120 makes 90 window units. Below,
    // these become pixels and then stage units, so that content keeps pace with the fit.
    const QPointF distance =
        event.pixelDelta().isNull() ? QPointF(event.angleDelta()) * kPixelsPerWheelUnit : event.pixelDelta();
    m_stage.touches().turnWheel(m_fit.toStage(event.position() * devicePixelRatio()),
                                distance * devicePixelRatio() / m_fit.scale());
}

void StageWindow::handleKey(QKeyEvent& event)
{
    // Back and Escape do not reach the focus, and holding one down counts as a single press.
    if (event.key() != Qt::Key_Back && event.key() != Qt::Key_Escape)
        m_stage.sendToFocus(event);
    else if (!event.isAutoRepeat())
        emit m_stage.backPressed();
}

}  // namespace pictureboard
