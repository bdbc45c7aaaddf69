#include "crop/CropImage.h"

#include "display/Colors.h"
#include "display/gpu/Painter.h"

namespace pictureboard {
namespace {

/// Outside the crop both the colours and the opacity have this strength.
constexpr double kOverlayAlpha = 0.55;

}  // namespace

void CropImage::render(Painter& painter)
{
    {
        const Painter::Scope dimmed(painter, {}, kOverlayAlpha);
        painter.drawTexture(texture(), rect(), lighten(kWhite, kOverlayAlpha / 2));
    }
    const Painter::Scope cropped(painter);
    if (painter.clipTo(m_crop))
        painter.drawTexture(texture(), rect());
}

}  // namespace pictureboard
