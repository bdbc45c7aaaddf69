#pragma once

#include <QPolygonF>
#include <QRect>

#include <cstdint>
#include <vector>

namespace pictureboard {

/// Which parts of a target are hidden by what is drawn later, in tiles of a few pixels. A tile counts as
/// hidden only when every pixel in it is overwritten, so what it says is exact: anything drawn earlier that
/// lies wholly within hidden tiles would change no pixel.
class Coverage {
public:
    static constexpr int kTile = 8;

    explicit Coverage(QSize target);

    /// Marks the tiles that lie wholly within both a convex polygon, in the target's pixels, and a clip.
    void hide(const QPolygonF& convex, const QRect& clip);
    /// The upright box around the pixels of an area that are not hidden. Empty when all of them are.
    QRect showing(const QRect& area) const;

private:
    using Word = std::uint64_t;
    static constexpr int kWordBits = 64;

    int m_columns;
    int m_rows;
    int m_wordsPerRow;
    std::vector<Word> m_hidden;  ///< A bit a tile, row by row.
};

}  // namespace pictureboard
