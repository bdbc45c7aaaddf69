#include "kit/lists/ItemRenderer.h"

namespace pictureboard {
namespace {

constexpr double kPressDelay = 0.08;

}  // namespace

ItemRenderer::ItemRenderer()
{
    setPressDelay(kPressDelay);
    label()->setWordWrap(true);
}

}  // namespace pictureboard
