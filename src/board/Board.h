#pragma once

#include "board/BoardZoom.h"
#include "board/tool/TransformTools.h"
#include "elements/Element.h"

#include <functional>

namespace pictureboard {

/// The scene on which the user composes. Its lowest child is a transparent floor of the stage's size, the
/// elements follow in drawing order, and the selection tool lies above them all, however they were added.
///
/// addChild() puts an element on it just as it is; dispose() takes one off.
class Board : public Container {
    Q_OBJECT

public:
    Board();

    TransformTools& tools() const { return *m_tools; }
    BoardZoom& zoom() const { return *m_zoom; }

    /// Lowest first. Where a load still has elements to make, they are made first: whoever reads the whole
    /// board, to save, play or arrange it, finds all of it.
    std::vector<Element*> sceneElements() const;
    /// A load that makes the board's elements over several frames says how to make the rest at once, until it
    /// has made them. Clearing the board forgets it.
    void setElementsToCome(std::function<void()> makeNow) { m_elementsToCome = std::move(makeNow); }
    /// Makes them now, for whoever shows the whole board.
    void makeElementsToCome() const;

    /// Puts an element on top, at the stage's centre, where it turns over as it grows and fades in.
    /// Null adds nothing.
    Element* addElement(std::unique_ptr<Element> element);
    /// The same, after which nothing is selected.
    Element* addAnyElement(std::unique_ptr<Element> element);
    /// Puts an element on top with its pivot at a point, without any motion.
    Element* placeElement(std::unique_ptr<Element> element, QPointF position);
    /// Moves an element below all others.
    void sendToBack(Element* element) { setChildIndex(element, 1); }

    /// Disposes every element, and forgets those still to come. The background and the zoom stay.
    void removeAllFromScene();

    /// Gives the selection tool the mode that Main::MULTITOUCH asks for.
    void applyToolMode();

signals:
    void cleared();

protected:
    void childrenChanged() override;

private:
    TransformTools* m_tools = nullptr;
    BoardZoom* m_zoom = nullptr;
    /// Making the elements that are still to come changes what the board holds, not what it is.
    mutable std::function<void()> m_elementsToCome;
};

}  // namespace pictureboard
