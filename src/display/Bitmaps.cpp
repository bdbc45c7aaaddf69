/*
 * Finds what is visible in an image and blurs alpha, all on the CPU. One walk over the rows feeds
 * both the bounds and the outline, handing each the visible stretch of a row. The outline is a box
 * whose corners are cut at 45 degrees, so the extremes of x, y, x + y and x − y are enough to
 * build it. The blur is apart from these: a running sum along rows, then along columns.
 */
#include "display/Bitmaps.h"

#include <numeric>
#include <span>

namespace pictureboard {
namespace {

/// Cutting a corner off costs a triangle, which pays only for a cut of this length or more.
constexpr int kShortestCut = 20;

/// Calls visit(y, left, right) with the stretch of each row that is not transparent; right is exclusive.
template <typename Visit>
void forEachVisibleRow(const QImage& image, Visit visit)
{
    // This format fixes the order of the bytes in memory, not in a word, so alpha is the fourth
    // byte on any processor.
    constexpr int kAlphaByte = 3;
    const QImage pixels = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    for (int y = 0; y < pixels.height(); ++y) {
        const uchar* alpha = pixels.constScanLine(y) + kAlphaByte;
        int left = 0;
        int right = pixels.width();
        // In a wholly transparent row this stops at left == right, which ends the second loop at
        // once and skips the visit.
        while (left < right && alpha[4 * left] == 0)
            ++left;
        while (left < right && alpha[4 * (right - 1)] == 0)
            --right;
        if (left < right)
            visit(y, left, right);
    }
}

/// The least and the greatest of some numbers.
struct Range {
    void include(int from, int to)
    {
        least = std::min(least, from);
        greatest = std::max(greatest, to);
    }

    // Starting inside out makes the first include() set both ends, and leaves least > greatest as
    // the sign that nothing was included.
    int least = std::numeric_limits<int>::max();
    int greatest = std::numeric_limits<int>::min();
};

// Writes the blurred line over its source, hence the copy in scratch: the sum still has to
// subtract pixels that are already overwritten. The size of scratch is the number of pixels, and
// step the bytes from one to the next.
void blurLine(uchar* first, qsizetype step, std::span<uchar> scratch, int radius)
{
    const int count = static_cast<int>(scratch.size());
    uchar* line = scratch.data();
    for (int index = 0; index < count; ++index)
        line[index] = first[index * step];

    const float share = 1.0F / static_cast<float>(2 * radius + 1);
    int sum = std::accumulate(line, line + std::min(radius, count), 0);
    for (int index = 0; index < count; ++index) {
        if (index + radius < count)
            sum += line[index + radius];
        first[index * step] = static_cast<uchar>(qRound(static_cast<float>(sum) * share));
        if (index >= radius)
            sum -= line[index - radius];
    }
}

}  // namespace

QRect visibleBounds(const QImage& image)
{
    QRect bounds;
    forEachVisibleRow(image, [&](int y, int left, int right) { bounds |= QRect(left, y, right - left, 1); });
    return bounds;
}

QPolygonF visibleOutline(const QImage& image)
{
    Range x;
    Range y;
    Range sum;         // of x + y
    Range difference;  // of x − y
    forEachVisibleRow(image, [&](int row, int first, int end) {
        // Widens the stretch by one pixel on each side, kept inside the image. A row covers row to
        // row + 1, so its lower edge moves to row + 2.
        const int left = std::max(first - 1, 0);
        const int right = std::min(end + 1, image.width());
        const int top = std::max(row - 1, 0);
        const int bottom = std::min(row + 2, image.height());
        x.include(left, right);
        y.include(top, bottom);
        sum.include(left + top, right + bottom);
        difference.include(left - bottom, right - top);
    });
    if (x.least > x.greatest)
        return {};

    QPolygonF outline;
    const auto addCorner = [&](QPoint corner, int cut, QPoint back, QPoint onward) {
        if (cut < kShortestCut)
            outline << corner;
        else
            outline << corner + back * cut << corner + onward * cut;
    };
    // The cut is how far the nearest content lies from the corner, measured along an edge. With a
    // box starting at (0, 0) and a least x + y of 30, the corner gives way to (0, 30) and (30, 0).
    addCorner({x.least, y.least}, sum.least - x.least - y.least, {0, 1}, {1, 0});
    addCorner({x.greatest, y.least}, x.greatest - y.least - difference.greatest, {-1, 0}, {0, 1});
    addCorner({x.greatest, y.greatest}, x.greatest + y.greatest - sum.greatest, {0, -1}, {-1, 0});
    addCorner({x.least, y.greatest}, difference.least - x.least + y.greatest, {1, 0}, {0, -1});
    return outline;
}

void boxBlur(QImage& alpha, int radiusX, int radiusY)
{
    Q_ASSERT(alpha.format() == QImage::Format_Alpha8);
    std::vector<uchar> scratch(alpha.width());
    for (int y = 0; radiusX > 0 && y < alpha.height(); ++y)
        blurLine(alpha.scanLine(y), 1, scratch, radiusX);
    scratch.resize(alpha.height());
    // Columns are blurred from the result of the rows, which together gives the mean of the box.
    // The step is bytesPerLine() because rows may be padded beyond their width.
    for (int x = 0; radiusY > 0 && x < alpha.width(); ++x)
        blurLine(alpha.bits() + x, alpha.bytesPerLine(), scratch, radiusY);
}

}  // namespace pictureboard
