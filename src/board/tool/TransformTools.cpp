/*
 * Keeps one element of the board selected and shows either handles or a lock outline over it, with
 * guides where it lines up with others. Board touches change the selection and feed the gestures;
 * handle touches reach the target through onDrag and onRelease. After a drag or a gesture that
 * changes the target, invalidate corrects its position and lays everything out again. The target
 * may vanish or be locked between two events, so the touch handlers check it each time.
 */
#include "board/tool/TransformTools.h"

#include "board/Board.h"
#include "board/tool/HandleDrags.h"
#include "board/tool/LayoutRules.h"
#include "board/tool/LockOutline.h"
#include "board/tool/ToolHandles.h"
#include "board/tool/TransformAlignLine.h"
#include "data/Main.h"
#include "elements/Picture.h"
#include "elements/TextBox.h"

namespace pictureboard {
namespace {

Footprint footprintOf(const Element& element)
{
    return {element.bounds(), element.rotation()};
}

std::vector<Footprint> footprintsBeside(const Element* target, const Board& board)
{
    std::vector<Footprint> footprints;
    for (const Element* element : board.sceneElements()) {
        // The target would otherwise line up with itself and count as an element it covers.
        if (element != target)
            footprints.push_back(footprintOf(*element));
    }
    return footprints;
}

}  // namespace

TransformTools::TransformTools(Board& board)
    : m_board(board)
    , m_lockOutline(add<LockOutline>())
    , m_vAlignLine(add<TransformAlignLine>(Qt::Vertical))
    , m_hAlignLine(add<TransformAlignLine>(Qt::Horizontal))
    , m_handles(add<ToolHandles>())
{
    connect(&board, &Board::touched, this, &TransformTools::followBoardTouch);
    connectHandles();
    invalidate();
}

void TransformTools::setTarget(Element* element)
{
    // Clearing an empty selection emits nothing. Selecting the same element again does go through,
    // and brings it to the top if it is unlocked.
    if (!element && !m_target)
        return;
    // This has to come before the target is replaced. It drops the connections made in select,
    // which would otherwise double when the same element is selected again.
    if (m_target)
        m_target->disconnect(this);
    m_target = element;
    if (element)
        select(*element);
    invalidate();
    emit changed();
}

void TransformTools::setMode(ToolMode mode)
{
    m_mode = mode;
    invalidate();
}

void TransformTools::invalidate()
{
    Element* element = m_target;
    setVisible(element);
    if (!element)
        return;

    const QPointF correction = stickOutCorrection(element->bounds(), Main::stageSize());
    // The position is settled before the footprint is taken, so that the guides and handles follow
    // the place where the element ends up.
    element->setPosition(onGrid(element->position() + correction));
    const Footprint footprint = footprintOf(*element);
    const std::vector<Footprint> others = footprintsBeside(element, m_board);

    m_lockOutline->setVisible(element->isBlocked);
    m_handles->setVisible(!element->isBlocked);
    if (element->isBlocked)
        m_lockOutline->cover(*element);
    else
        m_handles->surround(*element, m_mode, coversAnother(footprint.box, others));

    // Without a place the line hides, so switching the guides off also clears those that were
    // showing.
    m_vAlignLine->showAt(Main::GUARDLINE ? findGuide(Qt::Vertical, footprint, others) : std::nullopt);
    m_hAlignLine->showAt(Main::GUARDLINE ? findGuide(Qt::Horizontal, footprint, others) : std::nullopt);
}

void TransformTools::keepHandlesClearOf(const DisplayObject& cover)
{
    m_handles->keepClearOf(cover);
    // Handles are moved out from under covers only while they are being laid out, so a new cover
    // calls for another pass.
    invalidate();
}

void TransformTools::connectHandles()
{
    onDrag(m_handles->tr1Control, dragStretchHandle);
    onDrag(m_handles->tr2Control, dragEnlargeHandle);
    onDrag(m_handles->rotateControl, dragRotateHandle);
    onDrag(m_handles->arcControl, dragArcHandle);

    // These actions use the target without a check, because onRelease runs them only while an
    // unlocked one is selected.
    onRelease(m_handles->deleteControl, [this] { m_target->dispose(); });
    onRelease(m_handles->textEditControl, [this] { emit editRequested(); });
    onRelease(m_handles->sendBackControl, [this] {
        // Unlike a drag, a release is not followed by invalidate, so the button is hidden here.
        m_handles->sendBackControl->setVisible(false);
        m_board.sendToBack(m_target);
    });

    connect(m_handles->textColorControl, &ColorControl::completed, this, [this](Rgb color) {
        // The colour goes to whatever is selected when the choice is completed. The cast gives
        // null for no target or one of another kind, and the colour is then dropped.
        if (auto* text = qobject_cast<TextElement*>(target()))
            text->setColor(color);
    });
    for (const BadgeColorControl* swatch : m_handles->badgeColorControls) {
        connect(swatch, &ColorControl::completed, this, [this, swatch](Rgb color) {
            if (auto* badge = qobject_cast<Badge*>(target()))
                badge->setColor(color, swatch->colorID());
        });
    }
}

// A touch outlasts its handle being hidden: another finger may have selected something else meanwhile.
void TransformTools::onDrag(DisplayObject* handle, void (*drag)(Element&, const Touch&))
{
    connect(handle, &DisplayObject::touched, this, [this, handle, drag](const TouchEvent& event) {
        const Touch* touch = event.touchOn(handle, TouchPhase::Moved);
        // The end of a touch is looked for only when none is moving, so an event leads to one drag
        // step at most.
        if (!touch)
            touch = event.touchOn(handle, TouchPhase::Ended);
        if (touch && m_target && !m_target->isBlocked) {
            drag(*m_target, *touch);
            invalidate();
        }
    });
}

void TransformTools::onRelease(DisplayObject* handle, std::function<void()> action)
{
    connect(handle, &DisplayObject::touched, this,
            [this, handle, action = std::move(action)](const TouchEvent& event) {
                if (event.touchOn(handle, TouchPhase::Ended) && m_target && !m_target->isBlocked)
                    action();
            });
}

void TransformTools::followBoardTouch(const TouchEvent& event)
{
    // While a finger moves the target in this mode, another finger put down belongs to the gesture
    // and must not change the selection.
    const bool isGesturing =
        m_mode == ToolMode::Multitouch && m_target && event.touchOn(m_target, TouchPhase::Moved);
    const Touch* began = event.touchOn(&m_board, TouchPhase::Began);
    // A touch on a handle is left out, as it would clear the selection. One on anything that is
    // not an element casts to null and does clear it.
    if (began && !began->isOn(this) && !isGesturing)
        setTarget(qobject_cast<Element*>(began->target.get()));

    // This runs after the selection has changed, so the touch that selects an element can also
    // start to drag it.
    if (m_target && !m_target->isBlocked && m_gestures.apply(event, *m_target, m_mode))
        invalidate();
}

void TransformTools::select(Element& element)
{
    // A locked element can be selected but keeps its place in the stack.
    if (!element.isBlocked)
        m_board.setChildIndex(&element, kTop);

    // Both connections have this tool as their receiver, which is what lets setTarget remove them
    // with one disconnect.
    connect(&element, &Element::disposing, this, [this] { setTarget(nullptr); });
    if (const auto* picture = qobject_cast<Picture*>(&element))
        connect(picture, &Picture::imageLoaded, this, &TransformTools::invalidate);
}

}  // namespace pictureboard
