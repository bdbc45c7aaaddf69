/*
 * Switches the board between its plain size and one enlarged size, and moves it about while
 * enlarged. Touches reach follow(), which takes one moving finger as a pan and two as a pinch, and
 * the wheel reaches turnWheel(). Pinch and wheel both end in zoom(), and m_sceneScaled records
 * which of the two states was last asked for.
 */
#include "board/BoardZoom.h"

#include "board/Board.h"
#include "data/Main.h"
#include "display/time/Tween.h"

namespace pictureboard {
namespace {

constexpr double kZoomedScale = 1.6;
constexpr double kZoomedOffset = -0.4;  ///< Of the board's size.
constexpr double kZoomTime = 0.6;
constexpr double kPanTime = 0.5;

/// Where a pan takes one coordinate of the board: twice as far as the finger went, or back to the edge.
double panned(double position, double movement, double lowest)
{
    // With a lowest position of -600, a movement of -30 takes the board from -100 to -160, but
    // from -580 to the edge at -600.
    if (position + movement < lowest)
        return lowest;
    return position + movement > 0 ? 0 : position + 2 * movement;
}

}  // namespace

BoardZoom::BoardZoom(Board& board)
    : Disposable(&board)
    , m_board(board)
{
    connect(&board, &Board::touched, this, &BoardZoom::follow);
    connect(&board, &Board::wheeled, this, &BoardZoom::turnWheel);
}

void BoardZoom::reset()
{
    // A zoom or pan still in motion would go on changing the scale and position set below, so it
    // is stopped first.
    frameClock().stopAll(&m_board);
    m_board.setScale(1);
    m_board.setPosition({0, 0});
    m_sceneScaled = false;
}

void BoardZoom::follow(const TouchEvent& event)
{
    if (m_board.tools().target())
        return;
    const std::vector<Touch> moving = event.touchesOn(&m_board, TouchPhase::Moved);
    if (moving.size() == 1 && m_sceneScaled)
        pan(moving[0].position - moving[0].previousPosition);
    else if (moving.size() == 2)
        pinch(moving[0], moving[1]);
}

void BoardZoom::pan(QPointF movement)
{
    // The lowest position is the one at which the board's far edge meets the stage's: a board 1600
    // wide on a stage of 1000 gives -600.
    tween(&m_board, kPanTime, Easing::EaseOutBack)
        .x(panned(m_board.x(), movement.x(), Main::STAGE_WIDTH - m_board.width()))
        .y(panned(m_board.y(), movement.y(), Main::STAGE_HEIGHT - m_board.height()));
}

void BoardZoom::pinch(const Touch& first, const Touch& second)
{
    // The change in the distance between the fingers: from 200 to 230 it is 30, which zooms in,
    // and a negative one zooms out.
    const double spread =
        length(first.position - second.position) - length(first.previousPosition - second.previousPosition);
    if (spread != 0)
        zoom(spread > 0);
}

void BoardZoom::turnWheel(const WheelEvent& event)
{
    // Forward, as the content of a list moves down, is nearer.
    if (!m_board.tools().target() && event.distance.y() != 0)
        zoom(event.distance.y() > 0);
}

void BoardZoom::zoom(bool in)
{
    // One gesture sends many events in the same direction; only the first that changes the state
    // starts a motion.
    if (in == m_sceneScaled)
        return;
    m_sceneScaled = in;
    // Used only on the way in: a board of 1000 by 500 goes to (-400, -200). On the way out it
    // returns to the origin.
    const QPointF corner = kZoomedOffset * QPointF(m_board.width(), m_board.height());
    tween(&m_board, kZoomTime, Easing::EaseOutElastic)
        .scale(m_sceneScaled ? kZoomedScale : 1)
        .position(m_sceneScaled ? corner : QPointF());
}

}  // namespace pictureboard
