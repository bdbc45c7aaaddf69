/*
 * Lets a frame and a timer race to end a wait; the first hands the call to the event loop and the
 * waiter deletes itself.
 */
#include "display/FramePacing.h"

#include "display/Stage.h"
#include "display/time/Clock.h"
#include "platform/Background.h"
#include "platform/PendingWork.h"

#include <QTimer>

namespace pictureboard {
namespace {

constexpr int kFrameMs = 1000 / kStepsPerSecond;

/// Waits, as a child of the context, for whichever comes first.
class FrameWait : public QObject {
public:
    FrameWait(QObject* context, std::function<void()> call)
        : QObject(context)
        , m_call(std::move(call))
    {
        // Without a stage the timer alone ends the wait.
        if (hasStage()) {
            Stage& stage = currentStage();
            connect(&stage, &Stage::layoutDue, this, &FrameWait::end);
            stage.requestFrame();
        }
        QTimer::singleShot(kFrameMs, this, &FrameWait::end);
    }

private:
    void end()
    {
        // deleteLater() leaves the object alive for a while, so the other trigger may still
        // arrive, when m_call has already been moved away.
        if (std::exchange(m_ended, true))
            return;
        deliverLater(parent(), std::move(m_call));
        deleteLater();
    }

    std::function<void()> m_call;
    PendingWork m_pending;
    bool m_ended = false;
};

}  // namespace

void afterNextFrame(QObject* context, std::function<void()> call)
{
    new FrameWait(context, std::move(call));
}

}  // namespace pictureboard
