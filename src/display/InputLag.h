#pragma once

#include <QElapsedTimer>

#include <optional>

namespace pictureboard {

/// Finds how long an input event waited before it was handled, behind a slow frame say, from the event's
/// own timestamp. The system counts those in milliseconds from an origin nobody is told, so the least gap
/// seen between handling an event and its timestamp is taken as that of an event handled at once, and each
/// event is as late as its gap is longer than that.
class InputLag {
public:
    InputLag() { m_clock.start(); }

    /// Seconds since the event with this timestamp happened, on a steady clock of real time.
    double secondsLate(quint64 timestamp) { return secondsLate(timestamp, m_clock.elapsed()); }
    /// The same, for an event handled at the given millisecond of any steady clock that is always used.
    /// A timestamp of 0 is none, and noise of less than a frame is no lag. An event that seems far too late
    /// means the system's count has jumped, and is taken as the first of a new count.
    double secondsLate(quint64 timestamp, qint64 handledMs);

private:
    QElapsedTimer m_clock;
    std::optional<qint64> m_leastGap;
};

}  // namespace pictureboard
