#pragma once

#include <span>

namespace pictureboard {

/// Frames a second, for everything that is decoded, mixed and played.
constexpr int kSampleRate = 44100;

/// One instant of stereo sound, each side from -1 to 1.
struct AudioFrame {
    float left = 0;
    float right = 0;

    bool operator==(const AudioFrame&) const = default;
};

/// A source of sound that the mixer draws on while it plays.
class SampleFeed {
public:
    virtual ~SampleFeed() = default;

    /// Writes the next frames and says how many; fewer than asked for ends the playback.
    /// Runs on the audio thread, so it neither allocates nor waits.
    virtual std::size_t fill(std::span<AudioFrame> frames) = 0;
};

}  // namespace pictureboard
