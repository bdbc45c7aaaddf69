#pragma once

#include <QRect>

#include <map>
#include <optional>
#include <vector>

namespace pictureboard {

/// Hands out rectangles of an area, in rows of similar height, and takes them back.
class ShelfPacker {
public:
    explicit ShelfPacker(QSize area);

    std::optional<QRect> take(QSize size);
    void giveBack(const QRect& rect);
    bool isEmpty() const { return m_shelves.empty(); }

private:
    struct Shelf {
        int top;
        int height;
        std::map<int, int> taken;  ///< From each rectangle's left edge to its width.
    };

    std::optional<QRect> takeFrom(Shelf& shelf, QSize size) const;

    QSize m_area;
    std::vector<Shelf> m_shelves;  ///< From the top down; none is empty.
};

}  // namespace pictureboard
