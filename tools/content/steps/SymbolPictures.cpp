/*
 * Plans a PNG for every symbol at each scale, from its own drawing or through Badge, and an atlas
 * of sprites for layered badges.
 */
#include "catalogue/Badge.h"
#include "catalogue/Symbols.h"
#include "steps/Steps.h"

namespace pictureboard::content {

namespace {

void planSymbol(Plan& plan, const Row& row)
{
    const Svg art = Svg::load(row["art"]);
    // The picture is square whatever the drawing's own shape, with sides of kSymbolSide, doubled
    // at scale 2.
    for (const int scale : kScales)
        plan.addPicture(symbolPath(row, scale) + ".png",
                        art.picture(QSize(kSymbolSide, kSymbolSide) * scale));
}

void planBadge(Plan& plan, const Row& row)
{
    const Badge badge(row);
    for (const int scale : kScales) {
        plan.addPicture(symbolPath(row, scale) + ".png", badge.picture(scale));
        if (badge.isLayered())
            plan.addAtlas(symbolPath(row, scale) + "_a", badge.sprites(scale));
    }
}

}  // namespace

void planSymbolPictures(Plan& plan)
{
    for (const Row& row : symbolRows())
        (isBadge(row) ? planBadge : planSymbol)(plan, row);
}

}  // namespace pictureboard::content
