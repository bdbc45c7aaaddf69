#include "display/Stage.h"

#include "display/gpu/Painter.h"

namespace pictureboard {
namespace {

Stage* theStage = nullptr;

}  // namespace

Stage& currentStage()
{
    if (!theStage)
        qFatal("currentStage() is used while there is no Stage");
    return *theStage;
}

bool hasStage()
{
    return theStage != nullptr;
}

Stage::Stage(QSize size)
    : m_size(size)
{
    if (theStage)
        qFatal("A second Stage is made while one lives");
    theStage = this;
    m_stage = this;
}

Stage::~Stage()
{
    // Everything ends as it would one by one, and while there still is a stage to refer to.
    while (numChildren() > 0) {
        DisplayObject* top = childList().back();
        top->dispose();
        removeChild(top);
    }
    while (!children().isEmpty())
        delete children().last();
    theStage = nullptr;
}

void Stage::setSize(QSize size)
{
    if (std::exchange(m_size, size) == size)
        return;
    contentChanged();
    emit resized();
}

DisplayObject* Stage::focus() const
{
    return m_focus && m_focus->stage() ? m_focus.get() : nullptr;
}

void Stage::setFocus(DisplayObject* object)
{
    if (m_focus == object)
        return;
    // The focus lets go while it still is the focus: what it is handed on the way out, such as the input
    // method's commit of what it was composing, is its own and never the next one's.
    if (DisplayObject* previous = m_focus)
        previous->focusChanged(false);
    m_focus = object;
    if (object)
        object->focusChanged(true);
    emit focusMoved();
}

bool Stage::sendToFocus(QEvent& event)
{
    return focus() && focus()->handleInput(event);
}

void Stage::requestFrame()
{
    if (!std::exchange(m_needsFrame, true))
        emit frameRequested();
}

void Stage::drawFrame(Painter& painter)
{
    prepareFrame();
    m_needsFrame = false;
    const QRectF area({0, 0}, m_size);
    if (painter.clipTo(area)) {
        painter.fillRect(area, m_color);
        render(painter);
    }
    painter.flush();
}

DisplayObject* Stage::hitTest(QPointF point)
{
    prepareFrame();
    DisplayObject* hit = Container::hitTest(point);
    return hit ? hit : this;
}

}  // namespace pictureboard
