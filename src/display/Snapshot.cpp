/*
 * Draws an object into an image off the screen. Each of the three entry points has pending layout
 * done, picks the part of space to show and hands capture() a transform that brings its corner to
 * the origin.
 */
#include "display/Snapshot.h"

#include "display/Stage.h"
#include "display/gpu/Painter.h"
#include "display/gpu/RenderTexture.h"
#include "platform/ImageLoading.h"

namespace pictureboard {
namespace {

QImage capture(DisplayObject& object, const QTransform& transform, QSizeF size, const QColor& background)
{
    // Arithmetic may leave a side of 100 at 99.9999999, which the cast to int would cut to 99.
    constexpr double kRoundingError = 1e-6;
    const auto cut = [](double side) {
        return static_cast<int>(std::min<double>(largestImageSide(), side + kRoundingError));
    };
    const QRect whole(0, 0, cut(size.width()), cut(size.height()));
    if (whole.isEmpty())
        return {};

    // The drawing target never exceeds the stage; copy() then pads it to the full size with
    // transparent pixels.
    const QImage drawn = drawToImage(whole.size().boundedTo(currentStage().size()), [&](Painter& painter) {
        painter.clear(background);
        const Painter::Scope scope(painter, transform);
        object.render(painter);
    });
    return drawn.size() == whole.size() ? drawn : drawn.copy(whole);
}

const DisplayObject& rootOf(const DisplayObject& object)
{
    // Stops below the stage. An object without a container, or directly on the stage, is its own
    // root.
    const Container* container = object.parentContainer();
    return container && container != object.stage() ? rootOf(*container) : object;
}

}  // namespace

QImage copyAsBitmapData(DisplayObject& object, double valueY)
{
    currentStage().prepareFrame();
    const DisplayObject& root = rootOf(object);
    const QRectF bounds = object.boundsIn(&root);
    // Bounds that begin at x = −20 give 0, so the part left of the root is cut off; a valueY of
    // −30 gives y = 30.
    const QPointF corner(std::max(bounds.x(), 0.0), valueY < 0 ? -valueY : std::max(bounds.y(), 0.0));
    const QTransform transform =
        object.transformTo(&root) * QTransform::fromTranslate(-corner.x(), -corner.y());
    return capture(object, transform * root.transform(), bounds.size(), Qt::transparent);
}

QImage copyInOwnSpace(DisplayObject& object, bool transparentBackground)
{
    currentStage().prepareFrame();
    const QRectF bounds = object.ownBounds();
    return capture(object, QTransform::fromTranslate(-bounds.x(), -bounds.y()), bounds.size(),
                   transparentBackground ? Qt::transparent : Qt::black);
}

QImage copyStage(Stage& stage)
{
    stage.prepareFrame();
    return capture(stage, {}, stage.size(), toQColor(stage.color())).convertToFormat(QImage::Format_RGBX8888);
}

}  // namespace pictureboard
