#pragma once

#include <array>
#include <vector>

namespace pictureboard::content {

inline constexpr int kSampleRate = 44100;

/// One channel of sound.
using Samples = std::vector<float>;

/// The number of samples that last this many seconds.
std::size_t samplesIn(double seconds);

/// A stereo recording, built up by mixing sounds into it.
class Signal {
public:
    explicit Signal(double seconds);

    /// Adds a sound from `start` on, between left (`pan` -1) and right (1). What outlasts the signal is cut.
    void mix(const Samples& sound, double start, double gain, double pan = 0);

    /// Adds the reverberation of a hall, `amount` times as strong as the direct sound.
    void reverberate(double amount);

    /// Shortens the signal and mixes what is cut off into its beginning, so that it repeats without a seam.
    void wrapAround(double seconds);

    /// Turns a loop so that it starts at the quietest instant of its first seconds. A step out of silence
    /// clicks, and an encoder smears it over both ends.
    void startQuietly(double withinSeconds);

    /// Fades the last seconds to silence.
    void fadeOut(double seconds);

    /// Scales the signal so that its largest sample is `peak`.
    void normalise(double peak);

    const Samples& left() const { return m_channels[0]; }
    const Samples& right() const { return m_channels[1]; }

private:
    std::array<Samples, 2> m_channels;
};

}  // namespace pictureboard::content
