/*
 * Floats a copy of an element over the stage and moves it between two poses. showPreview() starts
 * it, invisible, exactly over the element and glides it to the upper part of the stage;
 * returnPreview() glides it back. Both take the element's pose from poseOnStage(), so a zoomed
 * board does not shift the start or the end.
 */
#include "dialogs/element/EffectPreview.h"

#include "controls/popups/Dialog.h"
#include "controls/popups/Overlays.h"
#include "display/time/Tween.h"

namespace pictureboard {
namespace {

// Shares of the stage's height.
constexpr double kMostHeight = 0.4;
constexpr double kCenterHeight = 0.25;

/// An element's place on the stage, which is not its place on the board while that is zoomed.
struct Pose {
    QPointF position;
    QPointF scale;
};

Pose poseOnStage(const Element& element)
{
    const QTransform board = element.parentContainer()->transformTo(nullptr);
    // The element's own scale is multiplied by the board's: at a magnification of 2, an element
    // scaled 0.5 is shown at 1.
    return {board.map(element.position()),
            QPointF(element.scaleX(), element.scaleY()) * magnification(board)};
}

void glideUp(Element& avatar, double mostScale)
{
    // An element that is small on the board may be large in itself.
    const double scale = std::min(mostScale, previewScale(avatar.ownBounds().size(), Main::stageSize()));
    const QPointF center(Main::STAGE_WIDTH / 2.0, Main::STAGE_HEIGHT * kCenterHeight);
    // An element is positioned by its pivot, so the scaled distance from the pivot to the middle
    // of its bounds is taken off. With that distance (50, 20) and scale 0.5, the position lies
    // (25, 10) before the wanted centre.
    const QPointF position = center - (avatar.ownBounds().center() - avatar.pivot()) * scale;
    tween(&avatar, PANEL_POP_TIME).position(position.toPoint()).rotation(0).scale(scale).alpha(1);
}

}  // namespace

double previewScale(QSizeF size, QSizeF stage)
{
    // Height and width are fitted apart and the smaller factor wins. On a stage of 1000 by 500, a
    // size of 400 by 400 may be 200 high, which gives 0.5, while its width gives 1; the result is
    // 0.5.
    const auto fit = [](double length, double room) { return length > room ? room / length : 1.0; };
    return std::min(fit(size.height(), kMostHeight * stage.height()), fit(size.width(), stage.width()));
}

Element* showPreview(const Element& element)
{
    Element* avatar = element.clone().release();
    const Pose pose = poseOnStage(element);
    avatar->setPosition(pose.position);
    avatar->setScale(pose.scale.x(), pose.scale.y());
    avatar->setRotation(element.rotation());
    avatar->setSkew(element.skew());
    avatar->setAlpha(0);
    popUps().addPopUp(avatar, optionsOverlay());

    const auto glide = [avatar, scale = previewScale(avatar->bounds().size(), Main::stageSize())] {
        glideUp(*avatar, scale);
    };
    // The bounds may change after the glide has begun, so each resize aims it anew. The upper
    // limit of the scale stays the one measured at the start.
    Disposable::connect(avatar, &Element::resized, avatar, glide);
    glide();
    return avatar;
}

void returnPreview(Element& avatar, const Element& element)
{
    // Worked out again here, not remembered from the start, so the copy returns to where the
    // element is now.
    const Pose pose = poseOnStage(element);
    tween(&avatar, PANEL_PUSH_TIME)
        .position(pose.position)
        .scaleX(pose.scale.x())
        .scaleY(pose.scale.y())
        .rotation(element.rotation())
        .alpha(0);
}

}  // namespace pictureboard
