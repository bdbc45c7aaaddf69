#pragma once

#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pictureboard {

constexpr double kPi = std::numbers::pi;

inline double length(QPointF vector)
{
    return std::hypot(vector.x(), vector.y());
}

/// The direction of a vector. The y axis points down, so angles grow clockwise.
inline double angleOf(QPointF vector)
{
    return std::atan2(vector.y(), vector.x());
}

inline QPointF unitVector(double angle)
{
    return {std::cos(angle), std::sin(angle)};
}

/// The same direction as an angle from −π to π.
inline double normalizedAngle(double angle)
{
    return std::abs(angle) <= kPi ? angle : std::remainder(angle, 2 * kPi);
}

inline QPointF centerOf(QSizeF size)
{
    return {size.width() / 2, size.height() / 2};
}

/// The move that brings a box wholly inside an area, where it fits.
inline QPointF moveInside(const QRectF& box, const QRectF& area)
{
    const auto along = [](double start, double end, double allowedStart, double allowedEnd) {
        return std::max(0.0, allowedStart - start) + std::min(0.0, allowedEnd - end);
    };
    return {along(box.left(), box.right(), area.left(), area.right()),
            along(box.top(), box.bottom(), area.top(), area.bottom())};
}

/// How much a transform enlarges along the axis that it enlarges more.
inline double magnification(const QTransform& transform)
{
    const auto squared = [](double x, double y) { return x * x + y * y; };
    return std::sqrt(
        std::max(squared(transform.m11(), transform.m12()), squared(transform.m21(), transform.m22())));
}

}  // namespace pictureboard
