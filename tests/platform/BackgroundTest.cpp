/*
 * Checks that runInBackground() does its work on another thread, hands the result to the context's
 * thread, and drops the callback once the context is gone.
 */
#include "platform/Background.h"

#include "platform/Disposable.h"
#include "platform/PendingWork.h"
#include "support/platform/Waiting.h"

#include <gmock/gmock.h>

namespace pictureboard {
namespace {

TEST(Background, WorksElsewhereAndDeliversHere)
{
    QObject context;
    bool delivered = false;
    runInBackground(&context, QThread::currentThread, [&](QThread* worker) {
        EXPECT_NE(worker, context.thread());
        EXPECT_EQ(QThread::currentThread(), context.thread());
        // The work still counts as pending while its callback runs, so waitForPendingWork() cannot
        // return before the delivery.
        EXPECT_EQ(pendingWork(), 1);
        delivered = true;
    });
    waitForPendingWork();
    EXPECT_TRUE(delivered);
}

TEST(Background, TheWorkOutlivesItsContextButTheCallbackDoesNot)
{
    std::atomic_int worked = 0;
    auto destroyed = std::make_unique<QObject>();
    auto* disposed = new Disposable;
    for (QObject* context : {destroyed.get(), static_cast<QObject*>(disposed)}) {
        const auto work = [&] { return ++worked; };
        runInBackground(context, work, [](int) { ADD_FAILURE(); });
    }
    // Both contexts go before this thread handles events again, so neither callback can have
    // slipped in earlier.
    destroyed.reset();
    disposed->dispose();
    waitForPendingWork();
    EXPECT_EQ(worked, 2);
}

}  // namespace
}  // namespace pictureboard
