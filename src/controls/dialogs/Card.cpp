/*
 * Cuts one of three card textures into a nine-slice skin and tints it with the colour asked for.
 */
#include "controls/dialogs/Card.h"

#include "data/Main.h"
#include "display/assets/AssetStore.h"
#include "theme/Metrics.h"

namespace pictureboard {
namespace {

// In the order of CardPart, whose value is the index here, so the two have to change together.
constexpr const char* kTextures[] = {"card", "card_top", "card_bottom"};
constexpr QRectF kGrid(15, 15, 2, 2);

}  // namespace

Skin cardSkin(Rgb color, CardPart part)
{
    const double resolution = Main::APP_SCALE;
    // At an APP_SCALE of 2 the grid becomes 30, 30, 4, 4.
    const QRectF grid(kGrid.topLeft() * resolution, kGrid.size() * resolution);
    const Texture texture = assets().texture(kTextures[static_cast<int>(part)]);
    return Skin::nineSlice(texture, grid, scaled(1) / resolution).tinted(color);
}

}  // namespace pictureboard
