#pragma once

#include "kit/layout/Extent.h"

#include <span>
#include <variant>
#include <vector>

namespace pictureboard {

class DisplayObject;

/// Fill sizes controls to the room across a row or column; along it, it is the same as Start.
enum class Align { Start, Center, End, Fill };

/// Children stay where they are put.
struct FreeLayout {
    bool operator==(const FreeLayout&) const = default;
};

/// Children follow each other in one direction. A control is never larger across than the room there is,
/// unless its size was set.
template <Qt::Orientation direction>
struct LineLayout {
    double gap = 0;
    Align horizontal = Align::Start;
    Align vertical = Align::Start;

    bool operator==(const LineLayout&) const = default;
};

using Row = LineLayout<Qt::Horizontal>;
using Column = LineLayout<Qt::Vertical>;

/// A row or a column, for code that serves both.
struct Line {
    Line(const Row& row);
    Line(const Column& column);

    Axis axis;
    double gap;
    Align along;
    Align across;
};

/// Children are centred in equal tiles, which fill one column after another; the block is centred.
struct Tiles {
    double gap = 0;
    int rows = 0;  ///< 0 for as many as fit.

    bool operator==(const Tiles&) const = default;
};

using Layout = std::variant<FreeLayout, Row, Column, Tiles>;

/// Distances from the edges and from the middle of a group. Two opposite ones size a control.
struct Anchors {
    std::optional<double> left;
    std::optional<double> top;
    std::optional<double> right;
    std::optional<double> bottom;
    std::optional<double> centerX;
    std::optional<double> centerY;

    static Anchors fill(double margin = 0) { return {margin, margin, margin, margin}; }
    static Anchors center() { return {.centerX = 0, .centerY = 0}; }
};

/// Where a layout wants one item.
struct Placement {
    DisplayObject* item;
    Extent given;
    QSizeF size;
    QPointF corner;

    /// Sizes the item and moves it, onto whole pixels. A control's scale and rotation are not counted.
    void apply(QPointF origin = {}) const;
};

struct Arrangement {
    std::vector<Placement> placements;
    QSizeF size{0, 0};  ///< What the items need.
};

Arrangement arrange(const Layout& layout, std::span<DisplayObject* const> items, const Extent& room);
Placement placeAnchored(DisplayObject* item, const Anchors& anchors, QSizeF room);

/// An item of a line, sized across it and given a length if there is one, but not yet placed.
Placement sizeInLine(DisplayObject* item, const Line& line, std::optional<double> length,
                     std::optional<double> breadth);
/// Where something starts that leaves so much room spare. What does not fit starts at 0.
double alignedOffset(Align align, double spare);

}  // namespace pictureboard
