/*
 * Sums the playing channels into the caller's frames, with one mutex guarding both the channel
 * list and the scratch buffer. The stop methods leave a channel in the list and mix() skips
 * whatever no longer plays; the list shrinks only in the next play().
 */
#include "platform/audio/Mixer.h"

#include <algorithm>

namespace pictureboard {

std::shared_ptr<SoundChannel> Mixer::play(std::shared_ptr<SampleFeed> feed, SoundTransform transform,
                                          Outage outage)
{
    auto channel = std::make_shared<SoundChannel>(std::move(feed), transform, outage);
    {
        const std::scoped_lock lock(m_mutex);
        // Done before the count is compared, so that ended channels take up no place.
        dropEndedChannels();
        if (m_channels.size() == kMaxChannels)
            return nullptr;
        m_channels.push_back(channel);
    }
    // Emitted after the lock is released: a directly connected slot may call back into the mixer,
    // and the mutex is not recursive.
    emit channelStarted();
    return channel;
}

void Mixer::stopAll()
{
    const std::scoped_lock lock(m_mutex);
    for (const auto& channel : m_channels)
        channel->stop();
}

void Mixer::stopPassing()
{
    const std::scoped_lock lock(m_mutex);
    for (const auto& channel : m_channels) {
        if (channel->outage() == Outage::Ends)
            channel->stop();
    }
}

bool Mixer::isWaiting() const
{
    const std::scoped_lock lock(m_mutex);
    return std::ranges::any_of(m_channels, [](const auto& channel) {
        return channel->isPlaying() && channel->outage() == Outage::Waits;
    });
}

std::size_t Mixer::playingCount() const
{
    const std::scoped_lock lock(m_mutex);
    return std::ranges::count_if(m_channels, &SoundChannel::isPlaying);
}

void Mixer::mix(std::span<AudioFrame> frames)
{
    std::ranges::fill(frames, AudioFrame{});

    const std::scoped_lock lock(m_mutex);
    // Channels get at most a scratch buffer's worth at a time: 1200 frames go out as 512, 512 and
    // 176.
    for (std::size_t start = 0; start < frames.size(); start += m_scratch.size()) {
        const auto block = frames.subspan(start, std::min(m_scratch.size(), frames.size() - start));
        for (const auto& channel : m_channels) {
            if (channel->isPlaying())
                channel->addTo(block, std::span(m_scratch).first(block.size()));
        }
    }
    // Clamped only once every channel is in: 0.8 and 0.7 add up to 1.5 and leave as 1.0.
    for (AudioFrame& frame : frames)
        frame = {std::clamp(frame.left, -1.0F, 1.0F), std::clamp(frame.right, -1.0F, 1.0F)};
}

// Ended channels wait for the next play, so that the audio thread never frees memory.
void Mixer::dropEndedChannels()
{
    std::erase_if(m_channels, [](const auto& channel) { return !channel->isPlaying(); });
}

}  // namespace pictureboard
