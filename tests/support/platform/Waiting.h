#pragma once

#include "platform/Result.h"

#include <QObject>

#include <optional>

namespace pictureboard {

/// Runs the event loop until the condition holds. The test fails if that takes half a minute.
bool waitUntil(const std::function<bool()>& condition);

/// Runs the event loop until every statement, decode, request and background job has been delivered.
void waitForPendingWork();

/// Calls `start(context, callback)` and waits for what the callback is given.
template <typename T = std::monostate, typename Start>
Result<T> await(Start start)
{
    QObject context;
    std::optional<Result<T>> outcome;
    start(&context, [&](Result<T> result) { outcome = std::move(result); });
    if (!waitUntil([&] { return outcome.has_value(); }))
        return Failure{"the callback was never called"};
    return *outcome;
}

}  // namespace pictureboard
