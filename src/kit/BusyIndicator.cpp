/*
 * Turns a picture of spokes by one spoke at a time on a repeating job, whose running state doubles
 * as the busy flag.
 */
#include "kit/BusyIndicator.h"

#include "display/Geometry.h"

namespace pictureboard {
namespace {

constexpr double kTurnTime = 1;  ///< Seconds for a whole turn.

}  // namespace

BusyIndicator::BusyIndicator(const Texture& spokes, int spokeCount)
    : ImageLoader(spokes)
    , m_spokeCount(spokeCount)
{
    setEnlarges(false);
    setBusy(true);
}

void BusyIndicator::setBusy(bool busy)
{
    setVisible(busy);
    if (busy == isBusy())
        return;
    if (!busy)
        return m_turning.stop();
    // With 8 spokes this is 45 degrees every 0.125 seconds.
    const double step = 2 * kPi / m_spokeCount;
    m_turning = frameClock().repeatCall(this, kTurnTime / m_spokeCount,
                                        [this, step] { image()->setRotation(image()->rotation() + step); });
}

}  // namespace pictureboard
