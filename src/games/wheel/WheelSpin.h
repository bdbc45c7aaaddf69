#pragma once

#include "display/Touch.h"
#include "display/time/Clock.h"
#include "services/Beeper.h"

namespace pictureboard {

class Wheel;

/// Turns a wheel under a finger, lets it spin on and settle, and ticks along. A touch catches the wheel at
/// any moment.
class WheelSpin : public Disposable {
    Q_OBJECT

public:
    /// The wheel owns it.
    explicit WheelSpin(Wheel& wheel);

signals:
    /// The wheel has come to rest by itself.
    void settled();

private:
    /// The finger on the wheel, from the wheel's centre.
    struct Grip {
        int touchId;
        QPointF position;
        QPointF followed;      ///< Where it was when the wheel last turned with it.
        int restingSteps = 0;  ///< Since then.
    };

    void handle(const TouchEvent& event);
    QPointF fromCenter(const Touch& touch) const;
    void grab(const Touch& touch);
    void followFinger();
    void release();
    void spinFreely();
    void settle();
    void startTicking();

    Wheel& m_wheel;
    Beeper m_beeper;
    std::optional<Grip> m_grip;
    double m_velocity = 0;  ///< It outlasts a spin, so that a tap sends the wheel on the same way.
    Job m_motion;
};

}  // namespace pictureboard
