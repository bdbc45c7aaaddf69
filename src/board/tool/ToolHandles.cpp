#include "board/tool/ToolHandles.h"

#include "board/tool/LayoutRules.h"
#include "data/Main.h"
#include "display/Geometry.h"
#include "display/Image.h"
#include "display/assets/AssetStore.h"
#include "elements/TextElement.h"

namespace pictureboard {
namespace {

/// In the handle's own space: a square around its middle, as large as its icon where that is larger.
QRectF touchArea(const DisplayObject& handle)
{
    const QRectF icon = handle.ownBounds();
    const double side = std::max(
        {ToolHandles::kTouchSide / magnification(handle.transformTo(nullptr)), icon.width(), icon.height()});
    QRectF area(0, 0, side, side);
    area.moveCenter(icon.center());
    return area;
}

/// On the stage: where a control above the board takes touches, beyond its bounds too.
QRectF coverArea(const DisplayObject& cover)
{
    const auto* control = qobject_cast<const Control*>(&cover);
    const QRectF own = control ? control->touchRect().united(control->rect()) : cover.ownBounds();
    return cover.transformTo(nullptr).mapRect(own);
}

void moveOnStage(DisplayObject* handle, QPointF move)
{
    if (move.isNull())
        return;
    const DisplayObject* space = handle->parentContainer();
    handle->setPosition(space->globalToLocal(space->localToGlobal(handle->position()) + move));
}

}  // namespace

DisplayObject* ToolHandles::hitTest(QPointF point)
{
    DisplayObject* nearest = nullptr;
    double nearestDistance = 0;
    for (DisplayObject* handle : childList()) {
        if (!handle->isVisible() || !handle->isTouchable() || !handle->transform().isInvertible())
            continue;
        const QRectF area = touchArea(*handle);
        if (!area.contains(handle->transform().inverted().map(point)))
            continue;
        const double distance = length(point - handle->transform().map(area.center()));
        if (!nearest || distance < nearestDistance) {
            nearest = handle;
            nearestDistance = distance;
        }
    }
    return nearest;
}

/// The point is in hundredths of the element's own bounds.
void ToolHandles::place(DisplayObject* handle, bool shown, const Element& element, QPointF point) const
{
    handle->setVisible(shown);
    if (!shown)
        return;
    const QRectF box = element.ownBounds();
    const QPointF offset(point.x() * box.width() / 100, point.y() * box.height() / 100);
    handle->setPosition(element.transform().map(box.topLeft() + offset));
    handle->setRotation(element.rotation());
    keepReachable(handle);
}

/// A handle whose place lies at or beyond the edge of the stage moves in until a finger can reach all of it,
/// and one whose touch area a corner button would cover moves out from under it.
void ToolHandles::keepReachable(DisplayObject* handle) const
{
    const QRectF stage(QPointF(), Main::stageSize());
    moveOnStage(handle, moveInside(handle->boundsIn(nullptr), stage));
    for (const DisplayObject* cover : m_covers) {
        if (!cover || !cover->isVisible() || !cover->stage())
            continue;
        // The stage's edge may cut a touch area short, as long as the icon stays on it.
        const QRectF icon = handle->boundsIn(nullptr);
        const QRectF area = handle->transformTo(nullptr).mapRect(touchArea(*handle));
        const QRectF allowed = stage.adjusted(area.left() - icon.left(), area.top() - icon.top(),
                                              area.right() - icon.right(), area.bottom() - icon.bottom());
        moveOnStage(handle, moveClearOf(area, coverArea(*cover), allowed));
    }
}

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
