/*
 * Polls a condition while it runs the event loop, and reports a test failure when time runs out.
 */
#include "support/platform/Waiting.h"

#include "platform/PendingWork.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <gtest/gtest.h>

namespace pictureboard {

bool waitUntil(const std::function<bool()>& condition)
{
    using namespace std::chrono_literals;
    const QDeadlineTimer deadline(30s);
    QTimer wakeUp;
    // Without this timer, processEvents() could sleep on with no event to wake it, past the
    // condition or the deadline.
    wakeUp.start(10ms);
    while (true) {
        // processEvents() does not delete objects that deleteLater() has marked, so this does.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (condition())
            return true;
        if (deadline.hasExpired()) {
            ADD_FAILURE() << "Waited in vain";
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void waitForPendingWork()
{
    waitUntil([] { return pendingWork() == 0; });
}

}  // namespace pictureboard
