#include "board/tool/ToolHandles.h"

#include "board/tool/LayoutRules.h"
#include "controls/color/ColorUtil.h"
#include "data/Loc.h"
#include "data/Main.h"
#include "display/Geometry.h"
#include "display/Image.h"
#include "display/assets/AssetStore.h"
#include "elements/TextElement.h"

namespace pictureboard {
namespace {

/// Between two handles.
constexpr double kGapShareOfHandle = 0.25;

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

ToolHandles::ToolHandles()
{
    textColorControl->setPickerTitle(loc("COLOR_OF_TEXT"));
    for (BadgeColorControl* swatch : badgeColorControls)
        swatch->setPickerTitle(loc("COLOR_OF_PART"));
}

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
    std::vector<Stand> stands;
    const auto stand = [&stands](DisplayObject* handle, bool shown, QPointF point) {
        handle->setVisible(shown);
        if (shown)
            stands.push_back({handle, point});
    };
    const bool hasButtons = mode == ToolMode::Buttons;
    stand(tr1Control, hasButtons, {0, 0});
    stand(deleteControl, true, {100, 0});
    stand(tr2Control, hasButtons, {100, 100});
    stand(rotateControl, hasButtons, {0, 100});

    const auto* text = qobject_cast<const TextElement*>(&element);
    stand(textColorControl, text, {0, 50});
    stand(arcControl, element.kind() == ElementKind::TextBox, {50, 0});
    stand(textEditControl, text, {50, 105});
    if (text)
        textColorControl->setColor(text->format().color, ColorUtil::shownColor(text->format()));

    const auto* badge = qobject_cast<const Badge*>(&element);
    const double dx = badgeHandleOffset(element.ownBounds().width());
    const double dy = badgeHandleOffset(element.ownBounds().height());
    const std::array<QPointF, Badge::MAX_COLORS> points{
        {{-dx, 50}, {100 + dx, 50}, {50, 100 + dy}, {50, -dy}}};
    for (int slot = 0; slot < Badge::MAX_COLORS; ++slot) {
        const bool shown = badge && badge->isLayerValid(slot);
        stand(badgeColorControls[slot], shown, points[slot]);
        if (shown)
            badgeColorControls[slot]->setColor(*badge->color(slot));
    }

    const bool hasSwatches = badgeColorControls.front()->isVisible();
    stand(sendBackControl, offersSendBack, hasSwatches ? QPointF(100, 75) : QPointF(100, 50));
    // The box of a text leaves room around its letters: the handles stand outside it.
    place(stands, element, text != nullptr);
}

/// The handles stand on the corners and edges of a frame that turns with the element: its box, grown where
/// the box is too small to keep them apart, and for a text grown so that they keep off the box.
void ToolHandles::place(std::span<const Stand> stands, const Element& element, bool keepsClearOfBox) const
{
    std::vector<HandleSpot> spots;
    double largest = 0;
    for (const auto& [handle, point] : stands) {
        const QSizeF size = handle->ownBounds().size();
        spots.push_back({point, std::max(size.width(), size.height())});
        largest = std::max(largest, spots.back().side);
    }
    const double gap = kGapShareOfHandle * largest;

    const QRectF box = element.ownBounds();
    const QTransform& toTool = element.transform();
    const QPointF middle = toTool.map(box.center());
    const QLineF across(toTool.map(box.topLeft()), toTool.map(box.topRight()));
    const QLineF down(toTool.map(box.topLeft()), toTool.map(box.bottomLeft()));
    const QSizeF frame =
        handleFrame(QSizeF(across.length(), down.length()), spots, keepsClearOfBox ? largest / 2 : 0, gap);
    const QPointF unitAcross =
        across.length() > 0 ? (across.p2() - across.p1()) / across.length() : QPointF(1, 0);
    const QPointF unitDown = down.length() > 0 ? (down.p2() - down.p1()) / down.length() : QPointF(0, 1);

    for (const auto& [handle, point] : stands) {
        const QPointF fromMiddle = point / 100 - QPointF(0.5, 0.5);
        handle->setPosition(middle + fromMiddle.x() * frame.width() * unitAcross +
                            fromMiddle.y() * frame.height() * unitDown);
        handle->setRotation(element.rotation());
        keepReachable(handle);
    }
}

DisplayObject* ToolHandles::addIcon(const QString& textureName)
{
    auto* icon = add<Image>(assets().texture(textureName));
    icon->centerPivot();
    return icon;
}

}  // namespace pictureboard
