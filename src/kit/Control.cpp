/*
 * Works out a control's size whenever it is read, and places its children later. What was set or
 * given decides a side first, and measured sizes are kept in a memo. A change that can alter a
 * measurement clears the memo and passes up through the parents, while layout waits in LayoutQueue
 * until validate() runs from parent to child. Touches between interactive controls go to the
 * nearest box.
 */
#include "kit/Control.h"

#include "display/Geometry.h"
#include "display/Stage.h"
#include "kit/layout/LayoutQueue.h"
#include "kit/style/StyleSheet.h"

namespace pictureboard {
namespace {

/// A layout asks a control for two or three sizes; one that is being animated asks for ever new ones.
constexpr size_t kRememberedSizes = 6;

/// How far a point of a space lies outside a control.
double missDistance(const Control& control, QPointF point, const DisplayObject* space)
{
    const QRectF box = control.boundsIn(space);
    // Clamping moves the point to the nearest one of the box, so a point inside gives 0, and (13,
    // 14) beside a box from (0, 0) to (10, 10) gives 5.
    return length(point - QPointF(std::clamp(point.x(), box.left(), box.right()),
                                  std::clamp(point.y(), box.top(), box.bottom())));
}

std::optional<double> sideOf(std::optional<double> set, std::optional<double> given,
                             std::optional<double> most)
{
    // A set side ignores the maximum, while a given one is capped: with a maximum of 200, 300
    // stays 300 if set and becomes 200 if given.
    if (set)
        return std::max(0.0, *set);
    return given ? std::optional(std::max(0.0, std::min(*given, most.value_or(*given)))) : given;
}

}  // namespace

void Control::setStyleName(const QString& name)
{
    if (std::exchange(m_styleName, name) != name && m_styled)
        StyleSheet::style(*this);
}

void Control::applyStyle()
{
    if (!std::exchange(m_styled, true))
        StyleSheet::style(*this);
}

QSizeF Control::size() const
{
    return sizeFor(m_assigned);
}

QSizeF Control::sizeFor(const Extent& given) const
{
    const Extent sides = sidesFor(given);
    if (sides.width && sides.height)
        return {*sides.width, *sides.height};

    for (const auto& [known, size] : m_measured) {
        if (known == sides)
            return size;
    }
    const QSizeF size = measureWithin(sides);
    if (m_measured.size() == kRememberedSizes)
        m_measured.clear();
    m_measured.emplace_back(sides, size);
    return size;
}

Extent Control::sidesFor(const Extent& given) const
{
    return {sideOf(m_explicit.width, given.width, m_maxSize.width),
            sideOf(m_explicit.height, given.height, m_maxSize.height)};
}

QSizeF Control::measureWithin(Extent sides) const
{
    const QSizeF needed = measure(sides.shrunkBy(m_padding))
                              .grownBy(m_padding)
                              .expandedTo(m_background.naturalSize())
                              .expandedTo(m_minSize);
    const QSizeF size(sides.width.value_or(std::ceil(needed.width())),
                      sides.height.value_or(std::ceil(needed.height())));
    // Fixing the width at its maximum lets the height follow: a picture of 400 by 200 limited to a
    // width of 100 measures 100 by 50. A repeat fixes one more side, so there are at most two.
    if (!sides.width && m_maxSize.width && size.width() > *m_maxSize.width)
        return measureWithin({m_maxSize.width, sides.height});
    if (!sides.height && m_maxSize.height && size.height() > *m_maxSize.height)
        return measureWithin({sides.width, m_maxSize.height});
    return size;
}

void Control::assignSize(const Extent& given)
{
    // The memo is keyed by the resolved sides, so it stays valid under a new assigned size.
    if (std::exchange(m_assigned, given) != given)
        requestLayout();
}

void Control::setBackground(const Skin& skin)
{
    if (skin.naturalSize() != m_background.naturalSize())
        invalidate();
    setContent(m_background, skin);
}

void Control::setEnabled(bool enabled)
{
    if (std::exchange(m_enabled, enabled) != enabled)
        stateChanged();
}

void Control::invalidate()
{
    // With both sides set, the content cannot change the size, so the parents are left alone.
    if (m_explicit.width && m_explicit.height)
        requestLayout();
    else
        sizingChanged();
}

void Control::sizingChanged()
{
    m_measured.clear();
    requestLayout();
    if (auto* owner = qobject_cast<Control*>(parentContainer()))
        owner->invalidate();
}

void Control::requestLayout()
{
    // Off the stage only the flag is set, and addedToStage() queues the control later.
    if (!std::exchange(m_needsLayout, true) && stage())
        LayoutQueue::add(*this);
}

void Control::validate()
{
    // The flag falls before layOut(), so that a request made during it is not lost.
    if (std::exchange(m_needsLayout, false)) {
        layOut();
        contentChanged();
        if (const QSizeF now = size(); std::exchange(m_laidOutSize, now) != now)
            emit resized();
    }
    // The children follow layOut(), which may give them new sizes. They are visited even if this
    // control needed no layout, as one of them may.
    for (Control* child : childrenOfType<Control>())
        child->validate();
}

QRectF Control::contentRect() const
{
    return {QPointF(m_padding.left(), m_padding.top()), size().shrunkBy(m_padding).expandedTo({0, 0})};
}

QRectF Control::touchRect() const
{
    // A control of 20 by 20 with a least touch size of 44 by 44 takes touches from -12 to 32 along
    // both axes.
    QRectF area({0, 0}, size().expandedTo(m_minTouchSize));
    area.moveCenter(rect().center());
    return area;
}

DisplayObject* Control::hitTest(QPointF point)
{
    DisplayObject* hit = nearestHit(point, Container::hitTest(point));
    if (!m_interactive)
        return hit || !m_background || !rect().contains(point) ? hit : this;
    // An interactive control inside keeps its touch; a hit on anything else inside becomes this
    // control's own.
    if (const auto* control = qobject_cast<Control*>(hit); control && control->m_interactive)
        return hit;
    return touchRect().contains(point) ? this : nullptr;
}

DisplayObject* Control::nearestHit(QPointF point, DisplayObject* hit)
{
    auto* nearest = qobject_cast<Control*>(hit);
    // Only a hit in the margin around an interactive control is open to rivals; a point on its box
    // settles it.
    if (!nearest || !nearest->m_interactive || missDistance(*nearest, point, this) == 0)
        return hit;

    for (Control* child : childrenOfType<Control>()) {
        if (!child->isVisible() || !child->isTouchable() || hit->isWithin(child))
            continue;
        auto* rival = qobject_cast<Control*>(child->hitTest(child->transform().inverted().map(point)));
        if (rival && rival->m_interactive &&
            missDistance(*rival, point, this) < missDistance(*nearest, point, this))
            nearest = rival;
    }
    return nearest;
}

void Control::render(Painter& painter)
{
    // Only a control that is drawn off the stage has not been laid out by now.
    if (m_needsLayout && !stage())
        validate();
    m_background.paint(painter, rect());
    Container::render(painter);
}

void Control::addedToStage()
{
    applyStyle();
    if (!std::exchange(m_initialized, true))
        initialize();
    if (m_needsLayout && stage())
        LayoutQueue::add(*this);
}

}  // namespace pictureboard
