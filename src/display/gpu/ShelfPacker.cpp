/*
 * Packs rectangles first-fit onto shelves that span the area's width, opening a shelf in the first
 * gap that is high enough and dropping it once its last rectangle is given back.
 */
#include "display/gpu/ShelfPacker.h"

#include <algorithm>

namespace pictureboard {
namespace {

constexpr int kHeightStep = 8;

bool suits(int shelfHeight, int height)
{
    // A height of 20 accepts shelves of 20 to 38.
    return shelfHeight >= height && shelfHeight <= height * 3 / 2 + kHeightStep;
}

}  // namespace

ShelfPacker::ShelfPacker(QSize area)
    : m_area(area)
{
}

std::optional<QRect> ShelfPacker::take(QSize size)
{
    for (Shelf& shelf : m_shelves) {
        if (!suits(shelf.height, size.height()))
            continue;
        if (const auto rect = takeFrom(shelf, size))
            return rect;
    }

    // A height of 20 becomes 24, and 24 becomes 32.
    const int height = std::min((size.height() / kHeightStep + 1) * kHeightStep, m_area.height());
    int top = 0;
    auto below = m_shelves.begin();
    for (; below != m_shelves.end() && below->top - top < height; ++below)
        top = below->top + below->height;
    // The width is tested before a shelf is inserted: if takeFrom() failed on a new shelf, an
    // empty one would stay behind.
    if (top + height > m_area.height() || size.height() > height || size.width() > m_area.width())
        return std::nullopt;
    return takeFrom(*m_shelves.insert(below, {top, height}), size);
}

void ShelfPacker::giveBack(const QRect& rect)
{
    // Shelves do not overlap, so a top names one shelf. The rectangle must be one from take() that
    // is still out.
    const auto shelf = std::ranges::find(m_shelves, rect.top(), &Shelf::top);
    shelf->taken.erase(rect.left());
    if (shelf->taken.empty())
        m_shelves.erase(shelf);
}

std::optional<QRect> ShelfPacker::takeFrom(Shelf& shelf, QSize size) const
{
    int left = 0;
    for (const auto& [start, width] : shelf.taken) {
        if (start - left >= size.width())
            break;
        left = start + width;
    }
    if (left + size.width() > m_area.width())
        return std::nullopt;
    shelf.taken[left] = size.width();
    return QRect({left, shelf.top}, size);
}

}  // namespace pictureboard
