#pragma once

#include "platform/audio/Mixer.h"
#include "platform/audio/Sound.h"

namespace pictureboard {

constexpr std::size_t kToneFrames = kSampleRate / 4;

/// A quarter of a second of 440 Hz at half the full level, in mono: a whole number of waves.
Sound tone();

/// The next frames of the mix.
std::vector<AudioFrame> listen(Mixer& mixer, std::size_t frames);

/// How loud each side of the mix now is, once a change of volume has settled: 1 for tone() at full volume.
AudioFrame loudness(Mixer& mixer);

}  // namespace pictureboard
