/*
 * Keeps an object's placement and look, and reports changes up the tree. A new placement drops the
 * cached transform, and lookChanged() then calls the container's contentChanged(), which
 * invalidates that container's filter and goes on upwards. The object's own filter is invalidated
 * only by its content, so moving or fading it keeps the filtered output. Painting applies
 * transform, alpha and blend mode around either the filter or the plain content.
 */
#include "display/DisplayObject.h"

#include "display/Container.h"
#include "display/filters/FilterCache.h"
#include "display/gpu/Painter.h"

namespace pictureboard {
namespace {

int liveCount = 0;

}  // namespace

int liveDisplayObjects()
{
    return liveCount;
}

DisplayObject::DisplayObject()
{
    ++liveCount;
}

DisplayObject::~DisplayObject()
{
    // Still set when the object is deleted on its own; a container that goes first has cleared it.
    if (m_container)
        m_container->unlink(this);
    --liveCount;
}

bool DisplayObject::isWithin(const DisplayObject* object) const
{
    return this == object || (m_container && m_container->isWithin(object));
}

void DisplayObject::setPosition(QPointF position)
{
    // std::exchange() returns the old value, so this stores and compares in one step.
    if (std::exchange(m_position, position) != position)
        placementChanged();
}

void DisplayObject::setPivot(QPointF pivot)
{
    if (std::exchange(m_pivot, pivot) != pivot)
        placementChanged();
}

void DisplayObject::setScale(double x, double y)
{
    if (std::exchange(m_scale, {x, y}) == QPointF(x, y))
        return;
    placementChanged();
    scaleChanged();
}

void DisplayObject::setRotation(double angle)
{
    angle = normalizedAngle(angle);
    if (std::exchange(m_rotation, angle) != angle)
        placementChanged();
}

void DisplayObject::setSkew(QPointF angles)
{
    if (std::exchange(m_skew, angles) != angles)
        placementChanged();
}

void DisplayObject::setWidth(double width)
{
    // Divides by the width before the object's own transform: 50 set to 100 gives a scale of 2,
    // whatever the rotation. An object without width keeps its scale, as nothing could be divided.
    if (const double own = ownBounds().width(); own > 0)
        setScaleX(width / own);
}

void DisplayObject::setHeight(double height)
{
    if (const double own = ownBounds().height(); own > 0)
        setScaleY(height / own);
}

void DisplayObject::setAlpha(double alpha)
{
    alpha = std::clamp(alpha, 0.0, 1.0);
    if (std::exchange(m_alpha, alpha) != alpha)
        lookChanged();
}

void DisplayObject::setVisible(bool visible)
{
    // Tells the container directly, because lookChanged() stays silent for a hidden object and
    // would miss the hiding itself.
    if (std::exchange(m_visible, visible) == visible || !m_container)
        return;
    m_container->contentChanged();
    m_container->childrenChanged();
}

void DisplayObject::setBlendMode(std::optional<BlendMode> mode)
{
    m_blendMode = mode;
    lookChanged();
}

void DisplayObject::setFilter(std::unique_ptr<FragmentFilter> filter)
{
    m_filter = filter ? std::make_unique<FilterCache>(std::move(filter)) : nullptr;
    lookChanged();
}

// Built on first use after a placement change. The axes hold scale, skew and rotation, and the
// origin is set so that the pivot lands on the position: position (100, 100), pivot (10, 0) and
// scale 2 give the origin (80, 100), and 80 + 2 · 10 is 100 again.
const QTransform& DisplayObject::transform() const
{
    if (!m_transform) {
        const QPointF xAxis = unitVector(m_rotation + m_skew.y()) * scaleX();
        const QPointF yAxis =
            QPointF(-std::sin(m_rotation + m_skew.x()), std::cos(m_rotation + m_skew.x())) * scaleY();
        const QPointF origin = m_position - xAxis * m_pivot.x() - yAxis * m_pivot.y();
        m_transform.emplace(xAxis.x(), xAxis.y(), yAxis.x(), yAxis.y(), origin.x(), origin.y());
    }
    return *m_transform;
}

QTransform DisplayObject::transformTo(const DisplayObject* space) const
{
    QTransform result;
    for (const DisplayObject* object = this; object; object = object->m_container) {
        if (object == space)
            return result;
        result *= object->transform();
    }
    // The space was not among the containers, so the way leads to the top of the tree and back
    // down through its inverse.
    return space ? result * space->transformTo(nullptr).inverted() : result;
}

DisplayObject* DisplayObject::hitTest(QPointF point)
{
    return ownBounds().contains(point) ? this : nullptr;
}

void DisplayObject::paint(Painter& painter)
{
    if (!m_visible || m_alpha == 0)
        return;

    const Painter::Scope scope(painter, transform(), m_alpha, m_blendMode);
    if (m_filter)
        m_filter->draw(*this, painter);
    else
        render(painter);
}

void DisplayObject::contentChanged()
{
    if (m_filter)
        m_filter->invalidate();
    lookChanged();
}

void DisplayObject::detach()
{
    if (m_container)
        m_container->unlink(this);
}

void DisplayObject::setStage(Stage* stage)
{
    // Handlers run only on a real change, and already see the new stage. Going straight from one
    // stage to another calls addedToStage() alone.
    if (std::exchange(m_stage, stage) == stage)
        return;
    if (stage)
        addedToStage();
    else
        removedFromStage();
}

void DisplayObject::placementChanged()
{
    m_transform.reset();
    lookChanged();
}

void DisplayObject::lookChanged()
{
    // A hidden object changes nothing in its container's picture, so the report ends here.
    if (m_visible && m_container)
        m_container->contentChanged();
}

}  // namespace pictureboard
