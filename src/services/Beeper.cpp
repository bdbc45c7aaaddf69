/*
 * Loops a decoded sound through the mixer by stepping a fractional reading position over its
 * frames. The player and its feed share one Source: the frames never change and the speed is
 * atomic, so neither side needs a lock.
 */
#include "services/Beeper.h"

#include "platform/device/Device.h"

namespace pictureboard {

/// What the player shares with its feeds on the audio thread.
struct Beeper::Source {
    const std::vector<AudioFrame> frames;
    std::atomic<double> speed = 1;
};

class Beeper::Feed final : public SampleFeed {
public:
    explicit Feed(std::shared_ptr<const Source> source)
        : m_source(std::move(source))
    {
    }

    std::size_t fill(std::span<AudioFrame> frames) override
    {
        const std::vector<AudioFrame>& source = m_source->frames;
        // Also keeps the code below from computing size() - 1 and a remainder for a length of
        // zero.
        if (source.empty())
            return 0;
        const auto length = double(source.size());
        for (AudioFrame& frame : frames) {
            // Wrapping a phase just below zero can round up to the length.
            frame = source[std::min(std::size_t(m_phase), source.size() - 1)];
            // With 100 frames, phase 99.5 at speed 2 wraps to 1.5, and phase 1 at speed -2 gives
            // -1, then 99.
            m_phase = std::fmod(m_phase + m_source->speed, length);
            if (m_phase < 0)
                m_phase += length;
        }
        return frames.size();
    }

private:
    std::shared_ptr<const Source> m_source;
    double m_phase = 0;  ///< The reading position, in source frames.
};

Beeper::Beeper(const Sound& sound)
    : m_source(std::make_shared<Source>(sound.decode()))
{
}

Beeper::~Beeper()
{
    stop();
}

double Beeper::playbackSpeed() const
{
    return m_source->speed;
}

void Beeper::setPlaybackSpeed(double speed)
{
    // An infinite or NaN speed would turn the phase into NaN for good.
    m_source->speed = std::isfinite(speed) ? speed : 0;
}

void Beeper::setVolume(double volume)
{
    m_volume = volume;
    if (m_channel)
        m_channel->setTransform({.volume = float(volume)});
}

void Beeper::start()
{
    stop();
    // A new feed begins at phase 0, while the speed set earlier stays in the shared source.
    m_channel = device().mixer().play(std::make_shared<Feed>(m_source));
    m_volume = 1;
    m_running = true;
}

void Beeper::stop()
{
    if (const auto channel = std::exchange(m_channel, nullptr))
        channel->stop();
    m_running = false;
}

}  // namespace pictureboard
