#pragma once

#include "platform/Disposable.h"

#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace pictureboard {

/// Motion that is counted in frames makes this many steps a second, whatever the display does.
constexpr int kStepsPerSecond = 60;

/// Work that a clock runs until it is done, it is stopped or its context is gone.
struct Task {
    Guard<> context;
    double due = 0;  ///< The clock leaves the task alone until then. A time in the past means every frame.
    std::function<void(Task&, double now)> run;
    bool done = false;
};

/// A handle to a task. Dropping it does not stop the task.
class Job {
public:
    Job() = default;
    explicit Job(const std::shared_ptr<Task>& task);

    bool isRunning() const;
    void stop();

private:
    std::weak_ptr<Task> m_task;
};

/// A line of time on which calls are made. It stands still until it is run or advanced by hand, and a
/// running clock sleeps until its next task is due.
class Clock {
public:
    /// Seconds for which the clock has run.
    double elapsedTime() const;

    Job delayCall(QObject* context, double seconds, std::function<void()> call);
    /// Calls every so many seconds until it is stopped. Firings that were missed are not made up for.
    Job repeatCall(QObject* context, double seconds, std::function<void()> call);
    /// Calls once a frame, with the seconds since the last call.
    Job everyFrame(QObject* context, std::function<void(double)> call);
    /// Calls kStepsPerSecond times a second.
    Job everyStep(QObject* context, std::function<void()> call);
    Job add(const std::shared_ptr<Task>& task);

    /// Stops the tweens and calls that have this very context.
    void stopAll(const QObject* context);
    /// Whether something needs the next frame.
    bool isAnimating() const;

    /// Follows real time until it is paused or the driver is destroyed.
    void run(QObject* driver, double framesPerSecond = kStepsPerSecond);
    void pause();
    bool isRunning() const { return m_alarm; }
    /// Moves the clock on by one frame of the given length.
    void advance(double seconds);

private:
    void sleepUntilDue();

    std::vector<std::shared_ptr<Task>> m_tasks;
    double m_time = 0;
    double m_framePeriod = 0;
    bool m_advancing = false;
    QElapsedTimer m_sinceFrame;
    QPointer<QTimer> m_alarm;  ///< There only while the clock follows real time.
};

/// The whole milliseconds that a timer waits so as to wake no sooner than that: one that woke a little early
/// would find nothing due and sleep for another frame.
int alarmMilliseconds(double seconds);

/// The clock of everything that is shown. It pauses while the application is in the background.
Clock& frameClock();

/// The clock of timers that go on in the background.
Clock& wallClock();

/// Milliseconds since 1970. While the wall clock is advanced by hand, this moves with it.
qint64 currentTimeMs();

}  // namespace pictureboard
