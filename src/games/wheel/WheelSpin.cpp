#include "games/wheel/WheelSpin.h"

#include "display/time/Tween.h"
#include "games/wheel/Wheel.h"
#include "games/wheel/WheelRules.h"

namespace pictureboard {
namespace {

/// A finger turns the wheel once it has moved further than this since the last turn: a slow finger's moves
/// add up until they do.
constexpr double kRestingDistance = 4;
/// A finger that has not turned the wheel for so many steps is at rest, and the tick stops. A slow drag turns
/// it every few steps, which is no rest.
constexpr int kRestingSteps = 15;

constexpr double kStartBeeperSpeed = 1.5;
constexpr double kEndBeeperSpeed = 0.25;
constexpr double kEndBeeperVolume = 0.1;

}  // namespace

WheelSpin::WheelSpin(Wheel& wheel)
    : Disposable(&wheel)
    , m_wheel(wheel)
    , m_beeper(Sound::load("assets/sound/wheel1.mp3"))
{
    connect(&wheel, &Wheel::touched, this, &WheelSpin::handle);
    connect(this, &Disposable::disposing, this, [this] { m_beeper.stop(); });
}

void WheelSpin::handle(const TouchEvent& event)
{
    if (!m_grip) {
        if (const Touch* touch = event.touchOn(&m_wheel, TouchPhase::Began))
            grab(*touch);
    } else if (const Touch* touch = event.touchWithId(m_grip->touchId)) {
        m_grip->position = fromCenter(*touch);
        if (touch->isOver())
            release();
    }
}

QPointF WheelSpin::fromCenter(const Touch& touch) const
{
    return touch.location(m_wheel.parentContainer()) - m_wheel.position();
}

void WheelSpin::grab(const Touch& touch)
{
    m_grip = {touch.id, fromCenter(touch), fromCenter(touch)};
    m_beeper.stop();
    m_motion.stop();
    // Once a step, so that a fling is as strong however often the screen reports the finger.
    m_motion = frameClock().everyStep(this, [this] { followFinger(); });
}

void WheelSpin::followFinger()
{
    if (length(m_grip->position - m_grip->followed) <= kRestingDistance) {
        if (++m_grip->restingSteps >= kRestingSteps)
            m_beeper.stop();
        return;
    }
    m_grip->restingSteps = 0;
    m_velocity = dragAngle(std::exchange(m_grip->followed, m_grip->position), m_grip->position);
    m_wheel.setRotation(m_wheel.rotation() + m_velocity);
    if (!m_beeper.isRunning())
        startTicking();
}

void WheelSpin::release()
{
    followFinger();
    m_grip.reset();
    m_velocity = releaseVelocity(m_velocity);
    startTicking();
    m_motion.stop();
    m_motion = frameClock().everyStep(this, [this] { spinFreely(); });
}

void WheelSpin::spinFreely()
{
    m_wheel.setRotation(m_wheel.rotation() + m_velocity);
    m_velocity *= kWheelDamping;
    m_beeper.setPlaybackSpeed(m_beeper.playbackSpeed() * kWheelDamping);
    if (std::abs(m_velocity) < kStopVelocity)
        settle();
}

void WheelSpin::settle()
{
    const Settling settling = settlingFrom(m_wheel.rotation(), m_velocity, m_wheel.numSectors());
    m_motion.stop();
    m_motion = tween(&m_wheel, settling.seconds, Easing::EaseOutBack)
                   .rotation(settling.rotation)
                   .value(m_beeper.playbackSpeed(), kEndBeeperSpeed,
                          std::bind_front(&Beeper::setPlaybackSpeed, &m_beeper))
                   .value(m_beeper.volume(), kEndBeeperVolume, std::bind_front(&Beeper::setVolume, &m_beeper))
                   .then([this] {
                       m_beeper.stop();
                       emit settled();
                   });
}

void WheelSpin::startTicking()
{
    m_beeper.setPlaybackSpeed(kStartBeeperSpeed);
    m_beeper.start();
}

}  // namespace pictureboard
