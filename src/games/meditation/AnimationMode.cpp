/*
 * Does the arithmetic for choosing the next motion and the pace of switching.
 */
#include "games/meditation/AnimationMode.h"

#include "display/time/Random.h"

namespace pictureboard {
namespace {

constexpr int kMotionCount = int(AnimationMode::Parallax);
constexpr std::chrono::milliseconds kSlowestInterval = std::chrono::seconds(30);

AnimationMode motionAfter(AnimationMode mode, int skipped)
{
    // None is 0 and the motions are 1 to 4. From Parallax with none skipped, 4 % 4 + 1 gives
    // Orbit.
    return AnimationMode((int(mode) + skipped) % kMotionCount + 1);
}

}  // namespace

AnimationMode nextMotion(AnimationMode mode)
{
    return motionAfter(mode, 0);
}

AnimationMode randomOtherMotion(AnimationMode mode)
{
    return motionAfter(mode, randomIndex(kMotionCount - 1));
}

std::chrono::milliseconds randomSwitchInterval(int speedSetting)
{
    // Setting 3 gives 10 seconds; anything below 1 counts as 1, which also avoids dividing by
    // zero.
    return kSlowestInterval / std::max(speedSetting, 1);
}

}  // namespace pictureboard
