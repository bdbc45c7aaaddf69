/*
 * Keeps the scene as one ordered list of children, in which childrenChanged() returns the
 * selection tool to the top after a change. New elements pass through placeElement(), with or
 * without the entrance motion. Reading the scene through sceneElements() first makes the elements
 * that a load has put off.
 */
#include "board/Board.h"

#include "data/Main.h"
#include "data/stores/FileHold.h"
#include "display/Quad.h"
#include "display/time/Tween.h"

namespace pictureboard {
namespace {

constexpr double kEntranceTime = 0.35;
constexpr double kEntranceScale = 0.5;

}  // namespace

Board::Board()
{
    // Must be the first child, because sendToBack() puts elements at index 1, just above it.
    add<Quad>(Main::stageSize(), kWhite, 0);
    m_tools = add<TransformTools>(*this);
    m_zoom = new BoardZoom(*this);
    applyToolMode();
}

Element* Board::addElement(std::unique_ptr<Element> element)
{
    if (!element)
        return nullptr;
    Element* added = placeElement(std::move(element), centerOf(Main::stageSize()));
    added->setAlpha(0);
    // The negative horizontal scale starts the element mirrored. On its way from -0.5 to 1 the
    // width passes through zero, which looks like a turn, while the height only grows from 0.5 to
    // 1.
    added->setScale(-kEntranceScale, kEntranceScale);
    tween(added, kEntranceTime).scale(1).alpha(1).then([this, added] {
        // The selection may have changed during the motion, so the tool is refreshed only if it
        // still holds this element.
        if (m_tools->target() == added)
            m_tools->invalidate();
    });
    return added;
}

Element* Board::addAnyElement(std::unique_ptr<Element> element)
{
    Element* added = addElement(std::move(element));
    if (added)
        m_tools->setTarget(nullptr);
    return added;
}

Element* Board::placeElement(std::unique_ptr<Element> element, QPointF position)
{
    element->setPosition(position);
    return addChild(std::move(element));
}

std::vector<Element*> Board::sceneElements() const
{
    makeElementsToCome();
    return childrenOfType<Element>();
}

void Board::makeElementsToCome() const
{
    // The field is emptied before the call, so that a maker which reads the scene itself does not
    // start again.
    if (const auto makeNow = std::exchange(m_elementsToCome, {}))
        makeNow();
}

void Board::removeAllFromScene()
{
    // Forgotten first, since sceneElements() below would otherwise make these elements only for
    // them to be disposed.
    m_elementsToCome = {};
    // What the elements let go of is made known once.
    const FileHoldBatch batch;
    m_tools->setTarget(nullptr);
    for (Element* element : sceneElements())
        element->dispose();
    emit cleared();
}

void Board::childrenChanged()
{
    // Whatever joined or moved, the tool goes back on top; moving it calls this again, which finds it there.
    if (m_tools && m_tools->parentContainer() == this && childList().back() != m_tools)
        setChildIndex(m_tools, kTop);
}

void Board::applyToolMode()
{
    m_tools->setMode(Main::MULTITOUCH ? ToolMode::Multitouch : ToolMode::Buttons);
}

}  // namespace pictureboard
