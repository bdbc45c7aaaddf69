/*
 * Guards stored filter numbers and sizes a new element's effect from Main::GAP.
 */
#include "data/records/EffectSettings.h"

#include "data/Main.h"

namespace pictureboard {

FilterType filterTypeOf(int number)
{
    // ColorAdjustment must stay the highest number, as it bounds the range.
    const bool isKnown = number >= 0 && number <= static_cast<int>(FilterType::ColorAdjustment);
    return isKnown ? static_cast<FilterType>(number) : FilterType::None;
}

EffectSettings defaultEffect()
{
    constexpr double kSizeInGaps = 0.2;
    return {.filterSize = std::round(Main::GAP * kSizeInGaps)};
}

}  // namespace pictureboard
