/*
 * Records in one bit per tile of kTile by kTile pixels whether later drawings overwrite the whole
 * tile. hide() rounds inwards, so a tile that is covered in part stays unmarked, while showing()
 * rounds outwards to whole tiles and then cuts the result back to the area asked about. Both
 * roundings err towards drawing too much. DrawList::skipHidden() walks from the topmost drawing
 * down and asks showing() about a drawing before it passes that drawing's own cover to hide().
 */
#include "display/gpu/Coverage.h"

#include <bit>
#include <cmath>
#include <optional>

namespace pictureboard {
namespace {

struct Span {
    double left;
    double right;
};

/// Where a horizontal line crosses a convex polygon, if it does.
std::optional<Span> spanAt(const QPolygonF& convex, double y)
{
    // The span starts inside out, so the first crossing sets both ends. If no edge meets the line,
    // left stays greater than right.
    Span span{INFINITY, -INFINITY};
    for (qsizetype index = 0; index < convex.size(); ++index) {
        const QPointF& from = convex[index];
        const QPointF& to = convex[(index + 1) % convex.size()];
        if (std::min(from.y(), to.y()) > y || std::max(from.y(), to.y()) < y)
            continue;
        // An edge that lies on the line holds both of its ends.
        const double x = from.y() == to.y()
                             ? to.x()
                             : from.x() + (y - from.y()) * (to.x() - from.x()) / (to.y() - from.y());
        span.left = std::min({span.left, x, from.y() == to.y() ? from.x() : x});
        span.right = std::max({span.right, x, from.y() == to.y() ? from.x() : x});
    }
    if (span.left > span.right)
        return std::nullopt;
    return span;
}

int ceilDiv(double value, int divisor)
{
    return static_cast<int>(std::ceil(value / divisor));
}

int floorDiv(double value, int divisor)
{
    return static_cast<int>(std::floor(value / divisor));
}

}  // namespace

// Rounding up gives a target 100 pixels wide 13 columns. A clip that ends at 100 cannot mark the
// last one, since 100 / 8 rounds down to 12 in hide().
Coverage::Coverage(QSize target)
    : m_columns(ceilDiv(target.width(), kTile))
    , m_rows(ceilDiv(target.height(), kTile))
    , m_wordsPerRow((m_columns + kWordBits - 1) / kWordBits)
    , m_hidden(static_cast<size_t>(m_wordsPerRow) * m_rows)
{
}

void Coverage::hide(const QPolygonF& convex, const QRect& clip)
{
    if (convex.size() < 3 || clip.isEmpty())
        return;
    const QRectF box = convex.boundingRect() & QRectF(clip);
    // A box from y = 5 to y = 30 leaves rows 1 and 2, the pixels 8 to 23: the first row rounds up,
    // the end rounds down.
    const int firstRow = std::max(0, ceilDiv(box.top(), kTile));
    const int endRow = std::min(m_rows, floorDiv(box.bottom(), kTile));
    for (int row = firstRow; row < endRow; ++row) {
        // A convex polygon holds a tile when it holds the tile's top and bottom edges.
        const auto top = spanAt(convex, row * kTile);
        const auto bottom = spanAt(convex, (row + 1) * kTile);
        if (!top || !bottom)
            continue;
        // The narrower of the two crossings bounds both edges of the tile row. The clip's right
        // end is left plus width because QRect::right() is one less.
        const double left = std::max({top->left, bottom->left, double(clip.left())});
        const double right = std::min({top->right, bottom->right, double(clip.left() + clip.width())});
        const int endColumn = std::min(m_columns, floorDiv(right, kTile));
        for (int column = std::max(0, ceilDiv(left, kTile)); column < endColumn; ++column)
            m_hidden[row * m_wordsPerRow + column / kWordBits] |= Word(1) << (column % kWordBits);
    }
}

QRect Coverage::showing(const QRect& area) const
{
    const QRect within = area & QRect(0, 0, m_columns * kTile, m_rows * kTile);
    if (within.isEmpty())
        return {};
    const int firstColumn = within.left() / kTile;
    const int lastColumn = within.right() / kTile;
    int left = m_columns;
    int right = -1;
    int top = m_rows;
    int bottom = -1;
    for (int row = within.top() / kTile; row <= within.bottom() / kTile; ++row) {
        const Word* words = &m_hidden[row * m_wordsPerRow];
        for (int word = firstColumn / kWordBits; word <= lastColumn / kWordBits; ++word) {
            const int from = std::max(firstColumn - word * kWordBits, 0);
            const int to = std::min(lastColumn - word * kWordBits, kWordBits - 1);
            // Keeps the bits from `from` to `to`, both included: with 2 and 5 the first factor
            // leaves bits 0 to 5 and the second clears 0 and 1.
            const Word range = (~Word(0) >> (kWordBits - 1 - to)) & (~Word(0) << from);
            const Word shown = ~words[word] & range;
            if (shown == 0)
                continue;
            left = std::min(left, word * kWordBits + std::countr_zero(shown));
            right = std::max(right, word * kWordBits + static_cast<int>(std::bit_width(shown)) - 1);
            top = std::min(top, row);
            bottom = row;
        }
    }
    if (right < 0)
        return {};
    // Tile numbers become inclusive pixel corners: columns 2 to 4 span the pixels 16 to 39.
    return QRect(QPoint(left * kTile, top * kTile),
                 QPoint(right * kTile + kTile - 1, bottom * kTile + kTile - 1)) &
           within;
}

}  // namespace pictureboard
