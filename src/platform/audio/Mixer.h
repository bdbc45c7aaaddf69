#pragma once

#include "platform/audio/SoundChannel.h"

#include <QObject>

#include <array>
#include <mutex>
#include <vector>

namespace pictureboard {

/// Adds up everything that plays. It knows no sound device: a Speaker, or a test, draws the frames from it.
/// Every member may be called from any thread.
class Mixer : public QObject {
    Q_OBJECT

public:
    static constexpr std::size_t kMaxChannels = 32;

    /// Starts a feed. Null when every channel is taken.
    std::shared_ptr<SoundChannel> play(std::shared_ptr<SampleFeed> feed, SoundTransform transform = {},
                                       Outage outage = Outage::Ends);

    void stopAll();
    /// The sound server has gone: stops all that would not wait for it.
    void stopPassing();
    std::size_t playingCount() const;
    /// Whether a sound that waits through an outage plays.
    bool isWaiting() const;

    /// Writes the next frames of the mix, without allocating.
    void mix(std::span<AudioFrame> frames);

signals:
    void channelStarted();

private:
    void dropEndedChannels();

    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<SoundChannel>> m_channels;
    std::array<AudioFrame, 512> m_scratch;
};

}  // namespace pictureboard
