#pragma once

#include "platform/audio/SampleFeed.h"

#include <atomic>
#include <memory>

namespace pictureboard {

/// How loud a channel plays, and where.
struct SoundTransform {
    float volume = 1;   ///< From 0, silent, to 1.
    float panning = 0;  ///< From -1, left only, to 1, right only.

    bool operator==(const SoundTransform&) const = default;
};

/// Whether a sound waits while the sound server is away. A passing sound would come too late.
enum class Outage { Ends, Waits };

/// One feed as it plays. Letting go of a channel does not stop it.
class SoundChannel {
public:
    SoundChannel(std::shared_ptr<SampleFeed> feed, SoundTransform transform, Outage outage = Outage::Ends);

    SoundTransform transform() const { return m_transform; }
    void setTransform(SoundTransform transform) { m_transform = transform; }

    bool isPlaying() const { return m_playing; }
    void stop() { m_playing = false; }
    Outage outage() const { return m_outage; }

private:
    friend class Mixer;

    /// Adds the next frames to `mix`; `scratch` is as long.
    void addTo(std::span<AudioFrame> mix, std::span<AudioFrame> scratch);

    std::shared_ptr<SampleFeed> m_feed;
    std::atomic<SoundTransform> m_transform;
    std::atomic<bool> m_playing = true;
    Outage m_outage;
    AudioFrame m_gain;  ///< Of each side, at the end of the last block.
};

}  // namespace pictureboard
