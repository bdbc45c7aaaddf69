#pragma once

#include "display/time/Clock.h"

#include <QPointF>

namespace pictureboard {

class DisplayObject;

enum class Easing { Linear, EaseOut, EaseOutBack, EaseOutBounce, EaseOutElastic };

/// The progress that an easing makes of a ratio from 0 to 1.
double ease(Easing easing, double ratio);

/// A change over time on the frame clock, described by chained calls:
///
///     tween(panel, 0.4, Easing::EaseOut).y(0).alpha(1).then([this] { focusInput(); });
///
/// It starts from the values that the properties have when it begins, and ends with its target. Of two
/// tweens of one property the later one prevails.
class Tween : public Job {
public:
    Tween& x(double value);
    Tween& y(double value);
    Tween& position(QPointF value) { return x(value.x()).y(value.y()); }
    Tween& scaleX(double value);
    Tween& scaleY(double value);
    Tween& scale(double value) { return scaleX(value).scaleY(value); }
    Tween& rotation(double value);
    Tween& alpha(double value);
    /// Tweens any other number.
    Tween& value(double from, double to, std::function<void(double)> set);

    Tween& delay(double seconds);
    /// Calls when the tween has run to its end, not when it is stopped.
    Tween& then(std::function<void()> call);

private:
    struct Plan;
    friend Tween tween(QObject*, double, Easing);

    Tween(const std::shared_ptr<Task>& task, const std::shared_ptr<Plan>& plan);
    Tween& property(double (DisplayObject::*get)() const, void (DisplayObject::*set)(double), double to);

    std::weak_ptr<Task> m_task;
    std::weak_ptr<Plan> m_plan;
};

/// Starts a tween. The target must be a display object unless only value() is used.
Tween tween(QObject* target, double seconds, Easing easing = Easing::Linear);

}  // namespace pictureboard
