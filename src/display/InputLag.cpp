#include "display/InputLag.h"

namespace pictureboard {
namespace {

/// A wait shorter than a frame changes nothing that could have been seen.
constexpr qint64 kUnnoticedMs = 16;
/// Longer than any frame could take.
constexpr qint64 kLongestMs = 1000;
constexpr double kMsPerSecond = 1000;

}  // namespace

double InputLag::secondsLate(quint64 timestamp, qint64 handledMs)
{
    if (timestamp == 0)
        return 0;
    const qint64 gap = handledMs - static_cast<qint64>(timestamp);
    if (!m_leastGap || gap < *m_leastGap || gap - *m_leastGap > kLongestMs)
        m_leastGap = gap;
    const qint64 lateMs = gap - *m_leastGap;
    return lateMs < kUnnoticedMs ? 0 : static_cast<double>(lateMs) / kMsPerSecond;
}

}  // namespace pictureboard
