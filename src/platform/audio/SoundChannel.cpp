/*
 * Mixes one feed into a shared block, with a gain for each side. The transform and the playing
 * flag are atomic, so another thread may change them between blocks, while the feed and the last
 * gain are touched only by addTo.
 */
#include "platform/audio/SoundChannel.h"

#include <algorithm>
#include <cmath>

namespace pictureboard {
namespace {

AudioFrame gainOf(SoundTransform transform)
{
    const float volume = std::clamp(transform.volume, 0.0F, 1.0F);
    return {volume * std::clamp(1 - transform.panning, 0.0F, 1.0F),
            volume * std::clamp(1 + transform.panning, 0.0F, 1.0F)};
}

}  // namespace

SoundChannel::SoundChannel(std::shared_ptr<SampleFeed> feed, SoundTransform transform, Outage outage)
    : m_feed(std::move(feed))
    , m_transform(transform)
    , m_outage(outage)
    , m_gain(gainOf(transform))
{
}

void SoundChannel::addTo(std::span<AudioFrame> mix, std::span<AudioFrame> scratch)
{
    const std::size_t count = m_feed->fill(scratch);
    // The feed has ended, but the frames it still gave are mixed below.
    if (count < scratch.size())
        stop();

    // A new volume is reached over one block, since a jump would click.
    const AudioFrame from = std::exchange(m_gain, gainOf(m_transform));
    for (std::size_t i = 0; i < count; ++i) {
        const float progress = float(i + 1) / float(count);
        mix[i].left += scratch[i].left * std::lerp(from.left, m_gain.left, progress);
        mix[i].right += scratch[i].right * std::lerp(from.right, m_gain.right, progress);
    }
}

}  // namespace pictureboard
