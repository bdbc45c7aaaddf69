#pragma once

#include <chrono>

namespace pictureboard {

/// The meditation's motions, in the order in which they follow each other.
enum class AnimationMode { None, Orbit, Chaos, Cloud, Parallax };

/// After the last motion comes the first.
AnimationMode nextMotion(AnimationMode mode);

/// Any motion but the given one.
AnimationMode randomOtherMotion(AnimationMode mode);

/// How long each motion lasts while they are switched at random.
std::chrono::milliseconds randomSwitchInterval(int speedSetting);

}  // namespace pictureboard
