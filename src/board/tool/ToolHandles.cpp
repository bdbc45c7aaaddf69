#include "board/tool/ToolHandles.h"

#include "board/tool/LayoutRules.h"
#include "data/Main.h"
#include "display/Geometry.h"
#include "display/Image.h"
#include "display/assets/AssetStore.h"
#include "elements/TextElement.h"

namespace pictureboard {
namespace {

/// A handle whose place lies at or beyond the edge of the stage moves in until a finger can reach all of it.
void keepOnStage(DisplayObject* handle)
{
    const QPointF move = moveInside(handle->boundsIn(nullptr), QRectF(QPointF(), Main::stageSize()));
    if (move.isNull())
        return;
    const DisplayObject* space = handle->parentContainer();
    handle->setPosition(space->globalToLocal(space->localToGlobal(handle->position()) + move));
}

/// The point is in hundredths of the element's own bounds.
void place(DisplayObject* handle, bool shown, const Element& element, QPointF point)
{
    handle->setVisible(shown);
    if (!shown)
        return;
    const QRectF box = element.ownBounds();
    const QPointF offset(point.x() * box.width() / 100, point.y() * box.height() / 100);
    handle->setPosition(element.transform().map(box.topLeft() + offset));
    handle->setRotation(element.rotation());
    keepOnStage(handle);
}

}  // namespace

void ToolHandles::surround(const Element& element, ToolMode mode, bool offersSendBack)
{
    const bool hasButtons = mode == ToolMode::Buttons;
    place(tr1Control, hasButtons, element, {0, 0});
    place(deleteControl, true, element, {100, 0});
    place(tr2Control, hasButtons, element, {100, 100});
    place(rotateControl, hasButtons, element, {0, 100});
    surroundText(element);
    surroundBadge(element);

    const bool hasSwatches = badgeColorControls.front()->isVisible();
    place(sendBackControl, offersSendBack, element, hasSwatches ? QPointF(100, 75) : QPointF(100, 50));
}

DisplayObject* ToolHandles::addIcon(const QString& textureName)
{
    auto* icon = add<Image>(assets().texture(textureName));
    icon->centerPivot();
    return icon;
}

void ToolHandles::surroundText(const Element& element)
{
    const auto* text = qobject_cast<const TextElement*>(&element);
    place(textColorControl, text, element, {0, 50});
    place(arcControl, element.kind() == ElementKind::TextBox, element, {50, 0});
    place(textEditControl, text, element, {50, 105});
    if (text)
        textColorControl->setColor(text->format().color);
}

void ToolHandles::surroundBadge(const Element& element)
{
    const auto* badge = qobject_cast<const Badge*>(&element);
    const double dx = badgeHandleOffset(element.ownBounds().width());
    const double dy = badgeHandleOffset(element.ownBounds().height());
    const std::array<QPointF, Badge::MAX_COLORS> points{
        {{-dx, 50}, {100 + dx, 50}, {50, 100 + dy}, {50, -dy}}};

    for (int slot = 0; slot < Badge::MAX_COLORS; ++slot) {
        const bool shown = badge && badge->isLayerValid(slot);
        place(badgeColorControls[slot], shown, element, points[slot]);
        if (shown)
            badgeColorControls[slot]->setColor(*badge->color(slot));
    }
}

}  // namespace pictureboard
