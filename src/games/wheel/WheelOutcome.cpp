/*
 * Pairs each unlucky texture with its localised verdict and mixes the list on every call, so that
 * a wheel with fewer than six pairs, which takes outcomes from the front, varies in which it
 * shows.
 */
#include "games/wheel/WheelOutcome.h"

#include "data/Loc.h"
#include "display/time/Random.h"

namespace pictureboard {

std::vector<WheelOutcome> shuffledOutcomes()
{
    std::vector<WheelOutcome> outcomes{
        {"again", loc("WHEEL_AGAIN")},        {"bomb", loc("WHEEL_NEGATIVE")},
        {"fail", loc("WHEEL_FUALT")},         {"frozen", loc("WHEEL_STAGNATION")},
        {"sunclock", loc("WHEEL_MORE_TIME")}, {"thunder", loc("WHEEL_OUT")},
    };
    for (int last = int(outcomes.size()) - 1; last > 0; --last)
        std::swap(outcomes[last], outcomes[randomIndex(int(outcomes.size()))]);
    return outcomes;
}

}  // namespace pictureboard
