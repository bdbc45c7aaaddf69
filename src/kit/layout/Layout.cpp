/*
 * Computes where the items of a layout go and how much room they need. arrange() picks the
 * arrangeAs() for the kind of layout, which returns placements and a total size without moving
 * anything; Placement::apply() then sizes and moves an item. Lines measure their items first, then
 * share out the length, and set the corners last, since each corner depends on the final lengths
 * before it. Anchored items take their own path through placeAnchored().
 */
#include "kit/layout/Layout.h"

#include "display/Geometry.h"
#include "kit/Control.h"

namespace pictureboard {
namespace {

using Items = std::span<DisplayObject* const>;

/// Less than this is rounding, not a lack of room.
constexpr double kSlack = 0.5;

Placement sized(DisplayObject* item, const Extent& given = {})
{
    // Only controls answer to the given extent; other objects count with their present bounds.
    auto* control = qobject_cast<Control*>(item);
    return {item, given, control ? control->sizeFor(given) : item->bounds().size()};
}

/// The item, if it is a control whose length along the axis is for the layout to decide.
const Control* resizable(const Placement& placement, Axis axis)
{
    // A control with an explicit length on this axis keeps it and takes no part in sharing.
    const auto* control = qobject_cast<Control*>(placement.item);
    return control && !axis.along(control->explicitSize()) ? control : nullptr;
}

QSizeF sizeOfLine(const std::vector<Placement>& placements, const Line& line)
{
    // Starts one gap short because the loop adds a gap for every item: 30 and 20 with a gap of 5
    // give −5 + 35 + 25 = 55.
    double length = placements.empty() ? 0 : -line.gap;
    double breadth = 0;
    for (const Placement& placement : placements) {
        length += line.axis.along(placement.size) + line.gap;
        breadth = std::max(breadth, line.axis.across(placement.size));
    }
    return line.axis.size(length, breadth);
}

/// Hands what the other items leave of the room to those that have a weight, in proportion.
template <typename Weight>
void share(std::vector<Placement>& placements, const Line& line, const Extent& room, Weight weightOf)
{
    const auto weigh = [&](const Placement& placement) {
        const Control* control = resizable(placement, line.axis);
        return control ? weightOf(*control, line.axis.along(placement.size)) : 0.0;
    };
    // The room must have a length here, as it is read unchecked. The weighted items' own lengths
    // are added back below: in a room of 100, with a fixed 40 and weighted items of 20 and 10, 30
    // + 30 = 60 is shared.
    double left = *line.axis.along(room) - line.axis.along(sizeOfLine(placements, line));
    double total = 0;
    for (const Placement& placement : placements) {
        total += weigh(placement);
        left += weigh(placement) > 0 ? line.axis.along(placement.size) : 0;
    }
    for (Placement& placement : placements) {
        // The weight is read before the placement is replaced, since squeezing weighs by the
        // current length.
        if (const double weight = weigh(placement); weight > 0) {
            // Rounded down to whole pixels, so three equal shares of 100 are 33 each and 1 stays
            // free. The small addition keeps a share that falls just under a whole number through
            // rounding from losing a pixel.
            const double length = std::floor(std::max(0.0, left) * weight / total + 1e-6);
            placement = sizeInLine(placement.item, line, length, line.axis.across(room));
        }
    }
}

Arrangement arrangeAs(const Line& line, Items items, const Extent& room)
{
    const Axis axis = line.axis;
    std::vector<Placement> placements;
    for (DisplayObject* item : items)
        placements.push_back(sizeInLine(item, line, {}, axis.across(room)));

    if (const auto length = axis.along(room)) {
        // Stretching comes first. Only if the line is still too long are squeezable controls cut
        // in proportion to their lengths: 60 and 30 in a room of 60 become 40 and 20.
        share(placements, line, room, [](const Control& control, double) { return control.stretch(); });
        if (axis.along(sizeOfLine(placements, line)) > *length + kSlack) {
            share(placements, line, room,
                  [](const Control& control, double own) { return control.isSqueezable() ? own : 0.0; });
        }
    }

    const QSizeF size = sizeOfLine(placements, line);
    // With an open breadth, items are aligned within the broadest of them.
    const double breadth = axis.across(room).value_or(axis.across(size));
    double next = alignedOffset(line.along, axis.along(room).value_or(0) - axis.along(size));
    for (Placement& placement : placements) {
        placement.corner =
            axis.point(next, alignedOffset(line.across, breadth - axis.across(placement.size)));
        next += axis.along(placement.size) + line.gap;
    }
    return {std::move(placements), size};
}

Arrangement arrangeAs(const Tiles& tiles, Items items, const Extent& room)
{
    if (items.empty())
        return {};
    std::vector<Placement> placements;
    QSizeF tile(0, 0);
    for (DisplayObject* item : items)
        tile = tile.expandedTo(placements.emplace_back(sized(item)).size);

    const int count = static_cast<int>(items.size());
    // At least 1 each way, so that empty items without a gap cause no division by zero.
    const QSizeF pitch = (tile + QSizeF(tiles.gap, tiles.gap)).expandedTo({1, 1});
    // The last tile needs no gap after it, so one is added to the room: tiles 50 high with a gap
    // of 10 fit three times into 170, as 180.5 / 60 is just over 3.
    const int fitting = static_cast<int>((room.height.value_or(0) + tiles.gap + kSlack) / pitch.height());
    const int rows = std::clamp(tiles.rows > 0 ? tiles.rows : fitting, 1, count);
    // Rounds up: 7 items in 3 rows need 3 columns.
    const int columns = (count + rows - 1) / rows;
    const QSizeF size(columns * pitch.width() - tiles.gap, rows * pitch.height() - tiles.gap);
    const QPointF origin(alignedOffset(Align::Center, room.width.value_or(0) - size.width()),
                         alignedOffset(Align::Center, room.height.value_or(0) - size.height()));
    for (int index = 0; Placement & placement : placements) {
        // Columns fill first: with 3 rows, index 4 lands in column 1, row 1.
        const auto [column, row] = std::div(index++, rows);
        placement.corner =
            origin + QPointF(column * pitch.width(), row * pitch.height()) + centerOf(tile - placement.size);
    }
    return {std::move(placements), size};
}

Arrangement arrangeAs(const FreeLayout&, Items items, const Extent&)
{
    // No placements are returned, so nothing is moved. The size reaches from the origin to the
    // farthest right and bottom edges.
    Arrangement arrangement;
    for (DisplayObject* item : items) {
        const QRectF bounds = item->bounds();
        arrangement.size = arrangement.size.expandedTo({bounds.right(), bounds.bottom()});
    }
    return arrangement;
}

/// From an item's position to the corner by which it is laid out.
QPointF cornerOffset(const DisplayObject* item)
{
    return qobject_cast<const Control*>(item) ? -item->pivot() : item->bounds().topLeft() - item->position();
}

}  // namespace

Line::Line(const Row& row)
    : axis{Qt::Horizontal}
    , gap(row.gap)
    , along(row.horizontal)
    , across(row.vertical)
{
}

Line::Line(const Column& column)
    : axis{Qt::Vertical}
    , gap(column.gap)
    , along(column.vertical)
    , across(column.horizontal)
{
}

void Placement::apply(QPointF origin) const
{
    if (auto* control = qobject_cast<Control*>(item))
        control->assignSize(given);
    // Rounding applies to the corner, not to the position, so an item with a fractional offset
    // still has its corner on a whole pixel.
    item->setPosition(QPointF((origin + corner).toPoint()) - cornerOffset(item));
}

Arrangement arrange(const Layout& layout, Items items, const Extent& room)
{
    // Row and Column both reach the Line version through its converting constructors.
    return std::visit([&](const auto& kind) { return arrangeAs(kind, items, room); }, layout);
}

Placement placeAnchored(DisplayObject* item, const Anchors& anchors, QSizeF room)
{
    using Distance = std::optional<double>;
    // Only two opposite anchors give a length: 10 and 20 in a room of 200 leave 170.
    const auto between = [](Distance start, Distance end, double length) {
        return start && end ? Distance(length - *start - *end) : std::nullopt;
    };
    // The start anchor wins over the end, and the end over the centre. With none of them, the
    // present corner is kept.
    const auto offset = [](Distance start, Distance end, Distance center, double spare, double present) {
        if (start)
            return *start;
        if (end)
            return spare - *end;
        return center ? spare / 2 + *center : present;
    };
    Placement placement = sized(item, {between(anchors.left, anchors.right, room.width()),
                                       between(anchors.top, anchors.bottom, room.height())});
    const QSizeF spare = room - placement.size;
    const QPointF present = item->position() + cornerOffset(item);
    placement.corner = {offset(anchors.left, anchors.right, anchors.centerX, spare.width(), present.x()),
                        offset(anchors.top, anchors.bottom, anchors.centerY, spare.height(), present.y())};
    return placement;
}

Placement sizeInLine(DisplayObject* item, const Line& line, std::optional<double> length,
                     std::optional<double> breadth)
{
    // Unless it fills, an item is first measured with its breadth open and limited only if that is
    // too broad. In a column 100 wide, a label that needs 120 is measured again at 100 and can
    // wrap.
    if (line.across != Align::Fill) {
        const Placement natural = sized(item, line.axis.extent(length, {}));
        if (!breadth || line.axis.across(natural.size) <= *breadth + kSlack)
            return natural;
    }
    return sized(item, line.axis.extent(length, breadth));
}

double alignedOffset(Align align, double spare)
{
    // Also covers an open room, which callers pass as 0, so that the spare comes out negative.
    if (spare <= 0)
        return 0;
    if (align == Align::Center)
        return spare / 2;
    return align == Align::End ? spare : 0;
}

}  // namespace pictureboard
