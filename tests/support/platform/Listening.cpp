/*
 * Pulls frames straight out of a mixer, which moves its playback on, and measures their peaks
 * against the level of a known tone.
 */
#include "support/platform/Listening.h"

#include <QResource>

namespace pictureboard {

Sound tone()
{
    return Sound(QResource(":/support/platform/tone.mp3").uncompressedData());
}

std::vector<AudioFrame> listen(Mixer& mixer, std::size_t frames)
{
    std::vector<AudioFrame> heard(frames);
    mixer.mix(heard);
    return heard;
}

AudioFrame loudness(Mixer& mixer)
{
    constexpr std::size_t kBlock = 1024;
    constexpr float kToneLevel = 0.475F;  // The encoder takes a twentieth off.
    // This block is thrown away, because a change of volume may still be under way in it.
    listen(mixer, kBlock);
    AudioFrame peak;
    for (const AudioFrame frame : listen(mixer, kBlock))
        peak = {std::max(peak.left, frame.left), std::max(peak.right, frame.right)};
    // A peak of 0.2375 gives 0.2375 / 0.475 = 0.5, half the volume.
    return {peak.left / kToneLevel, peak.right / kToneLevel};
}

}  // namespace pictureboard
