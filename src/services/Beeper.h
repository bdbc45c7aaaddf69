#pragma once

#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"

namespace pictureboard {

/// Loops one short sound at a speed that can change at any moment, in tempo and pitch together: the tick of
/// the wheel of fortune. It falls silent when it is destroyed.
class Beeper {
public:
    explicit Beeper(const Sound& sound);
    ~Beeper();
    Q_DISABLE_COPY_MOVE(Beeper)

    /// Source frames for each output frame, 1 at first. A negative speed plays backwards.
    double playbackSpeed() const;
    void setPlaybackSpeed(double speed);

    double volume() const { return m_volume; }
    void setVolume(double volume);

    /// Plays from the sound's beginning, at volume 1.
    void start();
    void stop();
    /// True between start() and stop(), whether or not anything is heard.
    bool isRunning() const { return m_running; }

private:
    struct Source;
    class Feed;

    std::shared_ptr<Source> m_source;
    std::shared_ptr<SoundChannel> m_channel;
    double m_volume = 1;
    bool m_running = false;
};

}  // namespace pictureboard
