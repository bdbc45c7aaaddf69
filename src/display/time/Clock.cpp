/*
 * Keeps a list of tasks and runs those that are due, one frame at a time. Each frame is a call of
 * advance(), made by hand or by the single-shot alarm that run() creates; it moves the time on,
 * runs the tasks, drops the dead ones and sets the alarm for the next. The clock owns the tasks
 * while jobs only observe them, so stopping merely marks a task, and the end of a frame removes
 * it.
 */
#include "display/time/Clock.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace pictureboard {
namespace {

/// Sums of frame lengths miss a due time by a rounding error.
constexpr double kTimeTolerance = 1e-9;
/// After a stall, motion slows down instead of leaping.
constexpr double kMostStepsPerFrame = 6;
// In seconds. It keeps the milliseconds within an int; waking before anything is due just leads to
// another sleep.
constexpr double kLongestSleep = 3600;

bool isLive(const Task& task)
{
    return !task.done && task.context;
}

/// How many steps to make of those owed. Preferring one keeps a display of about 60 Hz from stuttering.
int stepsToMake(double owed)
{
    constexpr double kSlack = 0.25;
    // Owing 0.9 or 1.1 steps both make one, and the −0.1 or 0.1 left over carries into the next
    // frame. Owing 1.8 makes two, owing 0.2 none.
    if (owed > kSlack && owed < 2 - kSlack)
        return 1;
    return std::max(0, static_cast<int>(owed + kSlack));
}

}  // namespace

Job::Job(const std::shared_ptr<Task>& task)
    : m_task(task)
{
}

bool Job::isRunning() const
{
    const auto task = m_task.lock();
    return task && isLive(*task);
}

void Job::stop()
{
    if (const auto task = m_task.lock())
        task->done = true;
}

double Clock::elapsedTime() const
{
    // During a frame the time stands at that of the frame, so whatever its tasks schedule counts
    // from the same moment.
    const bool betweenFrames = m_alarm && !m_advancing;
    return m_time + (betweenFrames ? m_sinceFrame.nsecsElapsed() / 1e9 : 0);
}

Job Clock::delayCall(QObject* context, double seconds, std::function<void()> call)
{
    const auto run = [call = std::move(call)](Task& task, double) {
        task.done = true;
        call();
    };
    return add(std::make_shared<Task>(context, elapsedTime() + seconds, run));
}

Job Clock::repeatCall(QObject* context, double seconds, std::function<void()> call)
{
    const auto run = [seconds, call = std::move(call)](Task& task, double now) {
        // Keeps the rhythm where it can: with a period of 2, a call due at 10 and run at 10.01 is
        // next due at 12, but one run at 15 is next due at 17.
        task.due += seconds;
        if (task.due <= now)
            task.due = now + seconds;
        call();
    };
    return add(std::make_shared<Task>(context, elapsedTime() + seconds, run));
}

Job Clock::everyFrame(QObject* context, std::function<void(double)> call)
{
    const auto run = [call = std::move(call)](Task& task, double now) {
        // Here `due` holds the time of the last call. Being in the past, it also makes the task
        // run every frame.
        call(now - std::exchange(task.due, now));
    };
    return add(std::make_shared<Task>(context, elapsedTime(), run));
}

Job Clock::everyStep(QObject* context, std::function<void()> call)
{
    const auto run = [call = std::move(call), owed = 0.0](Task& task, double now) mutable {
        owed = std::min(owed + (now - std::exchange(task.due, now)) * kStepsPerSecond, kMostStepsPerFrame);
        // Checked before each step, as a call may stop the job or destroy the context.
        for (int steps = stepsToMake(owed); steps > 0 && isLive(task); --steps) {
            --owed;
            call();
        }
    };
    return add(std::make_shared<Task>(context, elapsedTime(), run));
}

Job Clock::add(const std::shared_ptr<Task>& task)
{
    m_tasks.push_back(task);
    // Within a frame, advance() sets the alarm itself once all tasks have run.
    if (!m_advancing)
        sleepUntilDue();
    return Job(task);
}

void Clock::stopAll(const QObject* context)
{
    for (const auto& task : m_tasks) {
        if (task->context == context)
            task->done = true;
    }
}

bool Clock::isAnimating() const
{
    return std::ranges::any_of(m_tasks,
                               [&](const auto& task) { return task->due <= m_time && isLive(*task); });
}

void Clock::run(QObject* driver, double framesPerSecond)
{
    pause();
    m_framePeriod = 1 / framesPerSecond;
    m_sinceFrame.start();
    m_alarm = new QTimer(driver);
    m_alarm->setSingleShot(true);
    m_alarm->setTimerType(Qt::PreciseTimer);
    m_alarm->callOnTimeout([this] { advance(elapsedTime() - m_time); });
    sleepUntilDue();
}

void Clock::pause()
{
    if (!m_alarm)
        return;
    // Must come before the alarm is cleared, as elapsedTime() counts the time since the last frame
    // only while there is one.
    m_time = elapsedTime();
    m_alarm->stop();
    // Not deleted at once, because a task may pause the clock from within this timer's own
    // timeout.
    m_alarm->deleteLater();
    m_alarm.clear();
}

void Clock::advance(double seconds)
{
    m_time += seconds;
    m_sinceFrame.start();
    m_advancing = true;
    // What a task adds waits for the next frame, so the tasks are counted first and reached by index.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (size_t index = 0, count = m_tasks.size(); index < count; ++index) {
        // The reference survives a task that adds others: the vector may move its pointers, but
        // not the task itself.
        Task& task = *m_tasks[index];
        if (task.due <= m_time + kTimeTolerance && isLive(task))
            task.run(task, m_time);
    }
    m_advancing = false;
    std::erase_if(m_tasks, [](const auto& task) { return !isLive(*task); });
    sleepUntilDue();
}

void Clock::sleepUntilDue()
{
    if (!m_alarm || m_tasks.empty())
        return;
    const double due = std::ranges::min(m_tasks, {}, &Task::due)->due;
    // Never sooner than one frame after the last: at 60 frames a second, 4 ms into a frame, a task
    // already due waits 12.67 ms, which the alarm rounds up to 13.
    const double wait = std::max(due, m_time + m_framePeriod) - elapsedTime();
    m_alarm->start(alarmMilliseconds(std::min(wait, kLongestSleep)));
}

int alarmMilliseconds(double seconds)
{
    return std::max(0, static_cast<int>(std::ceil(seconds * 1000 - kTimeTolerance)));
}

Clock& frameClock()
{
    static Clock clock;
    return clock;
}

Clock& wallClock()
{
    static Clock clock;
    return clock;
}

qint64 currentTimeMs()
{
    if (wallClock().isRunning())
        return QDateTime::currentMSecsSinceEpoch();
    // Read once, on the first call with the clock standing still; from then on two such calls
    // differ by just what the clock moved between them.
    static const qint64 origin = QDateTime::currentMSecsSinceEpoch();
    return origin + std::llround(wallClock().elapsedTime() * 1000);
}

}  // namespace pictureboard
