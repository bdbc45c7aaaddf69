/*
 * Feeds one lag meter a sequence of events and checks how late it judges each to be.
 */
#include "display/InputLag.h"

#include <gmock/gmock.h>

namespace pictureboard {
namespace {

TEST(InputLag, CountsTheWaitFromTheEventsOwnTimestampWhateverItsOrigin)
{
    struct Event {
        const char* what;
        quint64 timestamp;
        qint64 handledMs;
        double secondsLate;
    };
    constexpr quint64 kOrigin = 7'000'000;
    // The rows depend on each other, as the smallest gap between timestamp and handling is the
    // measure. The first sets 100 ms, so an event at +100 was due at 200 and, handled at 500, is
    // 0.3 s late. At +700 the gap of 80 becomes the measure, making +800 due at 880. A jump in the
    // count starts a new measure.
    const std::vector<Event> events{
        {"the first is taken as prompt", kOrigin, 100, 0},
        {"a prompt one", kOrigin + 50, 150, 0},
        {"one behind a slow frame", kOrigin + 100, 500, 0.3},
        {"one less late than a frame", kOrigin + 200, 310, 0},
        {"one without a timestamp", 0, 600, 0},
        {"one handled sooner than any before sets a new measure", kOrigin + 700, 780, 0},
        {"late by that measure", kOrigin + 800, 1080, 0.2},
        {"the count jumped on by hours", kOrigin + 9'000'000, 1100, 0},
        {"late on the new count", kOrigin + 9'000'100, 1350, 0.15},
        {"the count started again", 5, 1400, 0},
        {"late on the count begun again", 105, 1700, 0.2},
    };
    InputLag lag;
    for (const Event& event : events) {
        SCOPED_TRACE(event.what);
        EXPECT_DOUBLE_EQ(lag.secondsLate(event.timestamp, event.handledMs), event.secondsLate);
    }
}

}  // namespace
}  // namespace pictureboard
