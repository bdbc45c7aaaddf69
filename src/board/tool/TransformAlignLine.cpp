/*
 * Draws a dashed line along one axis of the stage, as a thin quad whose width is the line's
 * length. The constructor sets the direction for good, and showAt then moves the line or hides it.
 */
#include "board/tool/TransformAlignLine.h"

#include "data/Main.h"
#include "display/gpu/Painter.h"

namespace pictureboard {
namespace {

constexpr double THICKNESS = 2;
constexpr Rgb COLOR = 0x1C7EFB;
constexpr double ALPHA = 0.5;

struct Dash {
    double size;
    double gap;
};

constexpr Dash kShortDash{6, 3};
constexpr Dash kLongDash{8, 4};
constexpr int kWidestStageOfShortDashes = 1025;

}  // namespace

TransformAlignLine::TransformAlignLine(Qt::Orientation orientation)
    : Quad(QSizeF(orientation == Qt::Vertical ? Main::STAGE_HEIGHT : Main::STAGE_WIDTH, THICKNESS), COLOR,
           ALPHA)
    , m_orientation(orientation)
{
    // The dashes are drawn along the quad's width in both cases; a quarter turn makes the line
    // vertical.
    setRotation(orientation == Qt::Vertical ? kPi / 2 : 0);
    setTouchable(false);
    setVisible(false);
}

void TransformAlignLine::showAt(std::optional<double> place)
{
    setVisible(place.has_value());
    if (place)
        setPosition(m_orientation == Qt::Vertical ? QPointF(*place, 0) : QPointF(0, *place));
}

void TransformAlignLine::render(Painter& painter)
{
    const Dash dash = Main::STAGE_WIDTH > kWidestStageOfShortDashes ? kLongDash : kShortDash;
    const double period = dash.size + dash.gap;
    // Only whole periods are drawn: a length of 320 with a period of 9 takes 35 dashes and ends at
    // 315.
    for (int index = 0; (index + 1) * period <= size().width(); ++index)
        painter.fillRect({index * period, 0, dash.size, THICKNESS}, color());
}

}  // namespace pictureboard
