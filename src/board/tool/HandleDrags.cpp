/*
 * Turns a moved or ended touch on a handle into a new scale, rotation, box size or bend for the
 * element. Both corner handles go through dragCorner and differ in the scale rule and the sign
 * they pass, while the arithmetic is left to the transform rules. Nothing is kept here between
 * touches: each step starts from the element's present state.
 */
#include "board/tool/HandleDrags.h"

#include "board/tool/TransformRules.h"
#include "data/Main.h"
#include "elements/SimpleTextBox.h"
#include "elements/TextBox.h"

namespace pictureboard {
namespace {

QPointF scaleOf(const Element& element)
{
    return {element.scaleX(), element.scaleY()};
}

/// Takes the step back if the element would outgrow the board.
void transformWithinBoard(Element& element, QPointF scale, double rotation)
{
    const QPointF formerScale = scaleOf(element);
    const double formerRotation = element.rotation();
    const QSizeF formerSize = element.bounds().size();

    element.setScale(scale.x(), scale.y());
    element.setRotation(rotation);
    // The box on the board is known only once the new values are set, so they are tried first and
    // then undone together.
    if (!checkBounds(formerSize, element.bounds().size(), Main::stageSize())) {
        element.setScale(formerScale.x(), formerScale.y());
        element.setRotation(formerRotation);
    }
}

/// A straight text's box is resized in place of scaling it. `outwards` is 1 at the bottom right, else −1.
void dragCorner(Element& element, const Touch& touch, decltype(stretched) rule, double outwards)
{
    if (touch.phase != TouchPhase::Moved)
        return;
    const QPointF movement = touch.movement(&element);
    const QSizeF own = element.ownBounds().size();
    // Scale rules don't apply to this kind of text. At the top left a movement of −5 times −1
    // gives 5, so dragging outwards enlarges the box there too.
    if (auto* text = qobject_cast<SimpleTextBox*>(&element))
        text->setBodySize(resizedBox(own, scaleOf(element), outwards * movement, Main::stageSize()));
    else
        transformWithinBoard(element, rule(scaleOf(element), own, movement, Main::stageSize()),
                             element.rotation());
}

}  // namespace

void dragStretchHandle(Element& element, const Touch& touch)
{
    dragCorner(element, touch, stretched, -1);
}

void dragEnlargeHandle(Element& element, const Touch& touch)
{
    dragCorner(element, touch, enlarged, 1);
}

void dragRotateHandle(Element& element, const Touch& touch)
{
    // Snapping waits for the release. Done at every move, it would pull small steps back to the
    // quarter turn and hold the element there.
    if (touch.phase == TouchPhase::Ended)
        return element.setRotation(snappedRotation(element.rotation()));

    const DisplayObject* board = element.parentContainer();
    const double turn = turnBetween({element.position(), touch.previousLocation(board)},
                                    {element.position(), touch.location(board)});
    transformWithinBoard(element, scaleOf(element), element.rotation() + turn);
}

void dragArcHandle(Element& element, const Touch& touch)
{
    auto* text = qobject_cast<TextBox*>(&element);
    if (!text)
        return;
    const bool released = touch.phase == TouchPhase::Ended;
    // Dragging up has a negative y and so raises the bend: 20 with a movement of −5 becomes 25.
    text->setArc(released ? snappedArc(text->arc()) : text->arc() - touch.movement(text).y());
}

}  // namespace pictureboard
