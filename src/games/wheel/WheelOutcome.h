#pragma once

#include <QString>

#include <vector>

namespace pictureboard {

/// One of the wheel's unlucky sectors.
struct WheelOutcome {
    QString texture;
    QString verdict;
};

/// All six, in a new order every time.
std::vector<WheelOutcome> shuffledOutcomes();

}  // namespace pictureboard
