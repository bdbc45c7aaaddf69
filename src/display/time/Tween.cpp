/*
 * Animates values as tasks of the frame clock. tween() adds a task at once, and the chained calls
 * then fill its plan with tracks before the next frame runs it. The task's function owns the plan
 * and the handle only observes both, so once the tween has ended or been stopped, further chained
 * calls do nothing.
 */
#include "display/time/Tween.h"

#include "display/DisplayObject.h"

#include <QEasingCurve>

#include <array>

namespace pictureboard {

struct Tween::Plan {
    struct Track {
        std::function<double()> get;
        std::function<void(double)> set;
        double to;
        std::optional<double> from;
    };

    void run(Task& task, double now);

    double seconds;
    Easing easing;
    std::vector<Track> tracks;
    std::function<void()> completed;
};

void Tween::Plan::run(Task& task, double now)
{
    constexpr double kRoundingError = 1e-9;
    // `due` stays at the start time, so the task runs every frame: 0.25 s into a tween of 0.5 s
    // the ratio is 0.5. A tween of 0 seconds ends on its first run, before anything is divided by
    // its length.
    const bool ends = now - task.due + kRoundingError >= seconds;
    const double progress = ends ? 1 : ease(easing, (now - task.due) / seconds);

    // Start values are read on the first run, so a delayed tween sets out from where its target is
    // by then. All are read before any is set, lest a setter alter one still to be read.
    for (Track& track : tracks) {
        if (!track.from)
            track.from = track.get();
    }
    // Some easings overshoot 1 on the way, which carries the value past its goal; the last run
    // uses exactly 1 and lands on it.
    for (const Track& track : tracks)
        track.set(std::lerp(*track.from, track.to, progress));

    // A setter may have stopped the tween or destroyed the target; the completion call is then
    // left out.
    if (ends && !std::exchange(task.done, true) && completed && task.context)
        completed();
}

double ease(Easing easing, double ratio)
{
    // Indexed by the value of the easing, so the order must match that of the enumerators.
    static const std::array curves{QEasingCurve(QEasingCurve::Linear), QEasingCurve(QEasingCurve::OutCubic),
                                   QEasingCurve(QEasingCurve::OutBack), QEasingCurve(QEasingCurve::OutBounce),
                                   QEasingCurve(QEasingCurve::OutElastic)};
    return curves[static_cast<size_t>(easing)].valueForProgress(ratio);
}

Tween tween(QObject* target, double seconds, Easing easing)
{
    const auto plan = std::make_shared<Tween::Plan>(seconds, easing);
    const auto task = std::make_shared<Task>(target, frameClock().elapsedTime(),
                                             [plan](Task& self, double now) { plan->run(self, now); });
    frameClock().add(task);
    return {task, plan};
}

Tween::Tween(const std::shared_ptr<Task>& task, const std::shared_ptr<Plan>& plan)
    : Job(task)
    , m_task(task)
    , m_plan(plan)
{
}

Tween& Tween::property(double (DisplayObject::*get)() const, void (DisplayObject::*set)(double), double to)
{
    if (isRunning()) {
        // Properties need a display object as the target, whereas value() works with any QObject.
        // The bound pointer is not used after the target is gone, since the clock skips such a
        // task.
        auto* target = qobject_cast<DisplayObject*>(m_task.lock()->context.get());
        Q_ASSERT(target);
        m_plan.lock()->tracks.push_back({std::bind_front(get, target), std::bind_front(set, target), to});
    }
    return *this;
}

Tween& Tween::x(double value)
{
    return property(&DisplayObject::x, &DisplayObject::setX, value);
}

Tween& Tween::y(double value)
{
    return property(&DisplayObject::y, &DisplayObject::setY, value);
}

Tween& Tween::scaleX(double value)
{
    return property(&DisplayObject::scaleX, &DisplayObject::setScaleX, value);
}

Tween& Tween::scaleY(double value)
{
    return property(&DisplayObject::scaleY, &DisplayObject::setScaleY, value);
}

Tween& Tween::rotation(double value)
{
    return property(&DisplayObject::rotation, &DisplayObject::setRotation, value);
}

Tween& Tween::alpha(double value)
{
    return property(&DisplayObject::alpha, &DisplayObject::setAlpha, value);
}

Tween& Tween::value(double from, double to, std::function<void(double)> set)
{
    if (isRunning())
        m_plan.lock()->tracks.push_back({.set = std::move(set), .to = to, .from = from});
    return *this;
}

Tween& Tween::delay(double seconds)
{
    // Moves the start time, so delays add up: 0.2 and then 0.3 start the tween 0.5 s late.
    if (isRunning())
        m_task.lock()->due += seconds;
    return *this;
}

Tween& Tween::then(std::function<void()> call)
{
    // A second call replaces the first.
    if (isRunning())
        m_plan.lock()->completed = std::move(call);
    return *this;
}

}  // namespace pictureboard
