/*
 * Places a bubble beside its origin, within the stage's margins, and draws an arrow towards the
 * origin. Each layout picks the side afresh, then the position, then the arrow's place, since each
 * depends on the one before; render() uses the side and rectangle left by the last layout. The
 * geometry is written once for an axis that runs from the origin to the callout, and serves all
 * four sides.
 */
#include "kit/panels/Callout.h"

#include "display/Stage.h"

namespace pictureboard {
namespace {

bool isSideways(Qt::Edge side)
{
    return side == Qt::LeftEdge || side == Qt::RightEdge;
}

bool isAfter(Qt::Edge side)
{
    return side == Qt::RightEdge || side == Qt::BottomEdge;
}

/// The direction in which a callout at this side lies from its origin.
Axis axisOf(Qt::Edge side)
{
    return {isSideways(side) ? Qt::Horizontal : Qt::Vertical};
}

/// The nearest start at which a length lies within a span; the span's own start if it cannot.
double heldWithin(double start, double length, double from, double to)
{
    // In a span from 0 to 1000, a length of 100 wanted at 950 starts at 900; a length of 1200
    // starts at 0 and runs over the far end.
    return std::max(from, std::min(start, to - length));
}

}  // namespace

Callout::Callout(DisplayObject* origin, Qt::Edge side)
    : LayoutGroup(Column{.horizontal = Align::Fill})
    , m_origin(origin)
    , m_preferredSide(side)
    , m_side(side)
{
    connect(origin, &Disposable::disposing, this, &Disposable::dispose);
}

void Callout::setArrows(const Arrows& arrows)
{
    m_arrows = arrows;
    invalidate();
}

void Callout::initialize()
{
    setMaxSize(Extent::of(stageArea().size()));
    connect(stage(), &DisplayObject::touched, this, [this](const TouchEvent& event) {
        // Touches on the origin are left to the origin itself, which may be the button that opened
        // the callout.
        const Touch* touch = event.touchOn(&currentStage(), TouchPhase::Began);
        if (touch && !touch->isOn(this) && !touch->isOn(m_origin))
            dispose();
    });
}

void Callout::layOut()
{
    LayoutGroup::layOut();
    if (!m_origin)
        return;
    // Starting from the preferred side lets the callout return there once it fits again. Among
    // sides with equal room, the first in the list wins.
    m_side = m_preferredSide;
    if (spareRoomAt(m_side) < 0) {
        m_side = std::ranges::max({Qt::BottomEdge, Qt::TopEdge, Qt::RightEdge, Qt::LeftEdge}, {},
                                  [this](Qt::Edge side) { return spareRoomAt(side); });
    }

    const Axis axis = axisOf(m_side);
    const QRectF origin = m_origin->boundsIn(nullptr);
    const QRectF area = stageArea();
    const QSizeF arrow = arrowFor(m_side).naturalSize();
    // With an arrow 10 high, a callout below an origin that ends at 100 starts at 110; one of
    // height 200 above an origin that starts at 400 starts at 190.
    const double along = isAfter(m_side) ? axis.along(origin.bottomRight()) + axis.along(arrow)
                                         : axis.along(origin.topLeft()) - axis.along(arrow + size());
    const QPointF wanted = axis.point(along, axis.across(origin.center()) - axis.across(size()) / 2);
    setPosition(QPointF(heldWithin(wanted.x(), width(), area.left(), area.right()),
                        heldWithin(wanted.y(), height(), area.top(), area.bottom()))
                    .toPoint());

    // The callout may have been pushed off the origin's centre to stay on the stage, so the arrow
    // is placed from the final position. It stays within the content's span: with a padding of 12,
    // an arrow wanted at −5 goes to 12.
    const double across =
        heldWithin(axis.across(origin.center() - position()) - axis.across(arrow) / 2, axis.across(arrow),
                   axis.across(contentRect().topLeft()), axis.across(contentRect().bottomRight()));
    // The rectangle lies outside the callout's own bounds, in the space left between it and the
    // origin.
    m_arrowRect = {axis.point(isAfter(m_side) ? -axis.along(arrow) : axis.along(size()), std::round(across)),
                   arrow};
}

void Callout::render(Painter& painter)
{
    LayoutGroup::render(painter);
    arrowFor(m_side).paint(painter, m_arrowRect);
}

const Skin& Callout::arrowFor(Qt::Edge side) const
{
    // The arrow sits on the edge that faces the origin, so a callout on the right uses the left
    // arrow.
    if (isSideways(side))
        return isAfter(side) ? m_arrows.left : m_arrows.right;
    return isAfter(side) ? m_arrows.top : m_arrows.bottom;
}

double Callout::spareRoomAt(Qt::Edge side) const
{
    const QRectF origin = m_origin->boundsIn(nullptr);
    const QPointF room = isAfter(side) ? stageArea().bottomRight() - origin.bottomRight()
                                       : origin.topLeft() - stageArea().topLeft();
    // Negative if it does not fit: 68 below the origin, for a height of 200 and an arrow of 10,
    // gives −142. Only the direction away from the origin counts, as the callout can shift along
    // the other.
    return axisOf(side).along(room) - axisOf(side).along(size() + arrowFor(side).naturalSize());
}

QRectF Callout::stageArea() const
{
    return QRectF({0, 0}, currentStage().size()).marginsRemoved(QMarginsF() + m_stageMargin);
}

}  // namespace pictureboard
