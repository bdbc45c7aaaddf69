/*
 * Describes sizes with open sides, and reads or builds sizes and points by direction instead of by
 * width and height. An Axis picks the side that lies along or across its direction, and its
 * building methods do the reverse, so layout code can be written once for rows and columns.
 */
#pragma once

#include <QMarginsF>
#include <QRectF>

#include <optional>

namespace pictureboard {

/// A size of which either side may be left open.
struct Extent {
    // Empty means open, which is not the same as 0: a side of 0 leaves no room at all.
    std::optional<double> width;
    std::optional<double> height;

    static Extent of(QSizeF size) { return {size.width(), size.height()}; }
    bool operator==(const Extent&) const = default;

    /// What is left inside the margins.
    Extent shrunkBy(const QMarginsF& margins) const
    {
        // An open side stays open. Margins wider than the side leave 0 and no negative length: 10
        // less 16 gives 0.
        const auto less = [](std::optional<double> side, double amount) {
            return side ? std::optional(std::max(0.0, *side - amount)) : side;
        };
        return {less(width, margins.left() + margins.right()),
                less(height, margins.top() + margins.bottom())};
    }
};

/// Lets one piece of code serve rows and columns: lengths lie along the direction or across it.
struct Axis {
    Qt::Orientation direction;

    bool isHorizontal() const { return direction == Qt::Horizontal; }

    double along(QSizeF size) const { return isHorizontal() ? size.width() : size.height(); }
    double across(QSizeF size) const { return isHorizontal() ? size.height() : size.width(); }
    double along(QPointF point) const { return isHorizontal() ? point.x() : point.y(); }
    double across(QPointF point) const { return isHorizontal() ? point.y() : point.x(); }
    // Empty when that side is open, so check it before reading the value.
    std::optional<double> along(const Extent& extent) const
    {
        return isHorizontal() ? extent.width : extent.height;
    }
    std::optional<double> across(const Extent& extent) const
    {
        return isHorizontal() ? extent.height : extent.width;
    }

    // On a vertical axis, size(30, 10) is 10 wide and 30 high.
    QSizeF size(double along, double across) const
    {
        return isHorizontal() ? QSizeF(along, across) : QSizeF(across, along);
    }
    QPointF point(double along, double across) const
    {
        return isHorizontal() ? QPointF(along, across) : QPointF(across, along);
    }
    Extent extent(std::optional<double> along, std::optional<double> across) const
    {
        return isHorizontal() ? Extent{along, across} : Extent{across, along};
    }
};

}  // namespace pictureboard
