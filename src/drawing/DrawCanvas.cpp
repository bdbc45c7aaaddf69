/*
 * Keeps at most one stroke under way and a list of the finished ones. A touch that begins on the
 * canvas starts a stroke of the current mode, later events look that touch up by its id, and its
 * end either files the stroke or throws it away. While a stroke runs, other fingers are ignored.
 * Undo and clear reach finished strokes only.
 */
#include "drawing/DrawCanvas.h"

#include "display/Quad.h"
#include "drawing/DrawSettings.h"
#include "drawing/strokes/SprayLine.h"
#include "drawing/strokes/TextureLine.h"

namespace pictureboard {
namespace {

/// A new point must lie further than this from the one before.
constexpr double kPointTolerance = 6;

// Holds a point half a gap plus one unit off each edge. With a gap of 10 the margin is 6, so x =
// -3 becomes 6.
QPointF pulledInsideStage(QPointF point)
{
    const double margin = Main::GAP / 2 + 1;
    return {std::clamp(point.x(), margin, Main::STAGE_WIDTH - margin),
            std::clamp(point.y(), margin, Main::STAGE_HEIGHT - margin)};
}

}  // namespace

DrawCanvas::DrawCanvas()
    : m_lineSample(storedLineStyle())
    , m_spraySample(storedSprayStyle())
{
    add<Quad>(QSizeF(Main::STAGE_WIDTH, Main::STAGE_HEIGHT), kWhite, 0);
    connect(this, &DisplayObject::touched, this, &DrawCanvas::follow);
}

void DrawCanvas::drawWith(const LineStyle& sample)
{
    // The sample is set before the mode, so a handler of `changed` already reads the new look. A
    // new look in the same mode emits nothing.
    m_lineSample = sample;
    setMode(DrawMode::Line);
}

void DrawCanvas::drawWith(const SprayStyle& sample)
{
    m_spraySample = sample;
    setMode(DrawMode::Spray);
}

void DrawCanvas::undo()
{
    if (m_figures.empty())
        return;
    m_figures.back()->dispose();
    m_figures.pop_back();
    emit changed();
}

void DrawCanvas::clear()
{
    // The list is emptied before the first stroke is disposed, so nothing can find a disposed
    // stroke in it.
    for (DisplayObject* figure : std::exchange(m_figures, {}))
        figure->dispose();
    emit changed();
}

void DrawCanvas::setMode(DrawMode mode)
{
    if (std::exchange(m_mode, mode) != mode)
        emit changed();
}

void DrawCanvas::follow(const TouchEvent& event)
{
    if (!m_stroke) {
        if (const Touch* touch = event.touchOn(this, TouchPhase::Began))
            beginStroke(*touch);
        return;
    }
    const Touch* touch = event.touchWithId(m_stroke->touchId);
    // A touch that is missing from the event, or over without having ended, drops the stroke.
    if (!touch || touch->isOver())
        endStroke(touch && touch->phase == TouchPhase::Ended);
    else if (touch->phase == TouchPhase::Moved)
        extendStroke(touch->location(this));
}

void DrawCanvas::beginStroke(const Touch& touch)
{
    const auto begin = [&](auto* stroke) {
        stroke->setTouchable(false);  // The canvas keeps the touch, even if this stroke is taken back.
        stroke->addPoint(touch.location(this));
        m_stroke = {touch.id, stroke, stroke};
    };
    if (m_mode == DrawMode::Line)
        begin(add<TextureLine>(m_lineSample));
    else
        begin(add<SprayLine>(m_spraySample));
}

void DrawCanvas::extendStroke(QPointF point)
{
    const QPointF last = m_stroke->path->points().last();
    const QPointF inside = pulledInsideStage(point);
    // The distance is measured to the finger itself, not to the pulled-in point. A finger that
    // moves straight out over the edge therefore passes the tolerance, yet gives the same inside
    // point again, which the second test keeps out.
    if (length(point - last) > kPointTolerance && inside != last)
        m_stroke->path->addPoint(inside);
}

void DrawCanvas::endStroke(bool counts)
{
    // Emptying `m_stroke` first lets the next touch begin a stroke whichever way this one ends. A
    // tap has a single point and leaves nothing behind.
    const Stroke stroke = *std::exchange(m_stroke, std::nullopt);
    if (!counts || stroke.path->points().size() < 2)
        return stroke.object->dispose();
    m_figures.push_back(stroke.object);
    emit changed();
}

}  // namespace pictureboard
