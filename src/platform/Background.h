#pragma once

#include <QObject>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace pictureboard {

/// Threads that work away from the application's thread. With one thread, jobs run and are delivered in
/// the order given. Jobs that were started are finished before the workers or the application end.
class Workers {
public:
    explicit Workers(int threads);
    ~Workers();
    Q_DISABLE_COPY_MOVE(Workers)

    /// Calls `work()` on a worker, then `done(its result)` on the application's thread.
    /// The work is always done; only `done` is dropped, with the context.
    template <typename Work, typename Done>
    void run(QObject* context, Work work, Done done)
    {
        const auto result = std::make_shared<std::optional<std::invoke_result_t<Work>>>();
        start(
            context, [result, work = std::move(work)]() mutable { result->emplace(work()); },
            [result, done = std::move(done)]() mutable { done(std::move(**result)); });
    }

    /// The same for work without a result.
    void start(QObject* context, std::function<void()> work, std::function<void()> done);

    /// Blocks until every job has been done.
    void finish() { m_pool.waitForDone(); }

private:
    static void finishAll();

    QThreadPool m_pool;
};

/// The workers for decoding, encoding, hashing and file work: one for each core.
Workers& sharedWorkers();

/// Workers::run() on the shared workers.
template <typename Work, typename Done>
void runInBackground(QObject* context, Work work, Done done)
{
    sharedWorkers().run(context, std::move(work), std::move(done));
}

/// Calls `done` once control is back in the event loop: for an answer that is known at once, but that the
/// caller expects later.
void deliverLater(QObject* context, std::function<void()> done);

}  // namespace pictureboard
