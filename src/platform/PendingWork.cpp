/*
 * Keeps an atomic count that rises as each PendingWork is made and falls as it is destroyed.
 */
#include "platform/PendingWork.h"

#include <atomic>

namespace pictureboard {

namespace {

std::atomic_int count = 0;

}  // namespace

int pendingWork()
{
    return count;
}

PendingWork::PendingWork()
{
    ++count;
}

PendingWork::~PendingWork()
{
    --count;
}

}  // namespace pictureboard
