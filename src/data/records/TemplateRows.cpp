/*
 * Brings both kinds of template row to one sample, and finds the factor from its stored size to
 * the stage.
 */
#include "data/records/TemplateRows.h"

#include "data/Main.h"

namespace pictureboard {

TemplateSample sampleOf(const BuiltinTemplateRow& row)
{
    return {true, row.uid, row.bgimage, Main::TEMPLATE_W, Main::TEMPLATE_H};
}

TemplateSample sampleOf(const UserTemplateRow& row)
{
    return {false, row.uid, row.bgimage, row.width, row.height};
}

double stageFactor(double stageSide, double storedSide)
{
    // A stored 0 falls below the range and gives 1; a stage of 800 over a stored 400 gives 2.
    constexpr double kShortestSide = 16;
    constexpr double kLongestSide = 65'536;
    return storedSide >= kShortestSide && storedSide <= kLongestSide ? stageSide / storedSide : 1;
}

}  // namespace pictureboard
