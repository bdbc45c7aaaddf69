/*
 * Hands a set of elements to one motion model at a time and later returns them to their noted rest
 * state. init() records that state and the board's stacking, and setMode() then starts a model or
 * glides everything back. Because the rest list outlives each motion, switching from one motion to
 * another does not alter where the elements finally return.
 */
#include "games/meditation/Animator.h"

#include "data/Main.h"
#include "display/Container.h"
#include "display/time/Tween.h"
#include "games/meditation/motions/Chaos.h"
#include "games/meditation/motions/Cloud.h"
#include "games/meditation/motions/Orbit.h"
#include "games/meditation/motions/Parallax.h"

namespace pictureboard {
namespace {

std::shared_ptr<Model> makeModel(AnimationMode mode, const MotionSetup& setup)
{
    switch (mode) {
    case AnimationMode::Orbit:
        return std::make_shared<Orbit>(setup);
    case AnimationMode::Chaos:
        return std::make_shared<Chaos>(setup);
    case AnimationMode::Cloud:
        return std::make_shared<Cloud>(setup);
    case AnimationMode::Parallax:
        return std::make_shared<Parallax>(setup);
    case AnimationMode::None:
        break;
    }
    // None has no model, so callers must not pass it.
    Q_UNREACHABLE();
}

}  // namespace

Animator::Animator(Container& board, QRectF bounds)
    : m_board(board)
    , m_bounds(bounds)
{
}

void Animator::init(const std::vector<DisplayObject*>& elements)
{
    // Built apart, since an element still gliding back rests where the old list says.
    std::vector<InitObject> initList;
    std::ranges::transform(elements, std::back_inserter(initList),
                           [this](DisplayObject* element) { return restOf(element); });
    m_initList = std::move(initList);
    // All children of the board are noted, not just the chosen elements, since restacking some of
    // them shifts the others.
    m_stacking.assign(m_board.childList().begin(), m_board.childList().end());
}

void Animator::setMode(AnimationMode mode)
{
    // Asking for None again must not restart a glide that is under way.
    if (mode == m_mode)
        return;
    if (m_mode != AnimationMode::None)
        m_lastAnimation = m_mode;
    m_mode = mode;

    // The old model has to stop first, or two models would move the same elements.
    m_motion.stop();
    // Elements may have been deleted since init(), and both the models and the glide need live
    // targets.
    std::erase_if(m_initList, [](const InitObject& rest) { return !rest.target; });
    if (mode == AnimationMode::None) {
        restoreStacking();
        glideBack();
    } else {
        startMotion();
    }
}

Animator::InitObject Animator::restOf(DisplayObject* element) const
{
    const auto gliding = std::ranges::find_if(
        m_initList, [&](const InitObject& rest) { return rest.target == element && rest.glide.isRunning(); });
    // Its present pose is only a point on the way back. The copied entry also carries the glide's
    // job, so startMotion() can still stop it.
    if (gliding != m_initList.end())
        return *gliding;
    return {element,           element->position(), element->scaleX(),
            element->scaleY(), element->rotation(), element->alpha()};
}

void Animator::startMotion()
{
    MotionSetup setup{.members = {}, .bounds = m_bounds, .speedSetting = Main::ANIM_SPEED};
    for (InitObject& rest : m_initList) {
        // A glide left running would pull against the motion.
        rest.glide.stop();
        // The model is given the rest position, which may differ from where the element is now.
        setup.members.push_back({rest.target, rest.position});
    }
    // The callback shares ownership of the model and so keeps it alive between steps.
    m_motion = frameClock().everyStep(this, [model = makeModel(m_mode, setup)] { model->advanceTime(); });
}

void Animator::restoreStacking()
{
    for (int index = 0; const auto& child : m_stacking) {
        // The index advances only for children still on the board: if the second of three is gone,
        // the others take 0 and 1. Children added since then end up above them.
        if (child && child->parentContainer() == &m_board)
            m_board.setChildIndex(child, index++);
    }
}

void Animator::glideBack()
{
    for (InitObject& rest : m_initList) {
        rest.glide = tween(rest.target, CLOSE_TIME)
                         .position(rest.position)
                         .scaleX(rest.scaleX)
                         .scaleY(rest.scaleY)
                         .rotation(rest.rotation)
                         .alpha(rest.alpha);
    }
}

}  // namespace pictureboard
