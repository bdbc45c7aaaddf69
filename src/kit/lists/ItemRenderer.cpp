#include "kit/lists/ItemRenderer.h"

namespace pictureboard {
namespace {

constexpr double kPressDelay = 0.08;
/// A row is never so tall that the rows after it are out of reach, whatever text the user gave it.
constexpr int kMostLines = 4;

}  // namespace

ItemRenderer::ItemRenderer()
{
    setPressDelay(kPressDelay);
    label()->setWordWrap(true);
    // A text takes the lines that its row has room for, and ends in an ellipsis where it needs more.
    label()->setOverflow(TextOverflow::Elide);
    label()->setMaxLines(kMostLines);
}

}  // namespace pictureboard
