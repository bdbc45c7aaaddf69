/*
 * Scales a source to fit the screen, cuts a part from it, and brings the cut to its final turn and
 * size. Cuts are made in pixels of the working image, and orientedCut() divides by the originScale
 * that makeWorkingImage() chose. The functions share no state, so they can run on a background
 * thread. A null image from a cut passes through orientedCut() as null.
 */
#include "crop/Cutting.h"

#include "display/Bitmaps.h"

#include <QPainter>

namespace pictureboard {
namespace {

constexpr double kLargeSourceScale = 1.5;

QSize wholePixels(QSizeF size)
{
    // Truncation would turn 299.9999999 into 299; with this addition it gives 300. A size of 0.3
    // becomes 1 through expandedTo().
    constexpr double kRoundingError = 1e-6;
    return QSize(static_cast<int>(size.width() + kRoundingError),
                 static_cast<int>(size.height() + kRoundingError))
        .expandedTo({1, 1});
}

QImage featherMask(const QRegion& region, const QRect& area, int radius)
{
    QImage mask(area.size(), QImage::Format_Alpha8);
    mask.fill(0);
    for (const QRect& part : region.translated(-area.topLeft())) {
        for (int y = part.top(); y <= part.bottom(); ++y)
            std::fill_n(mask.scanLine(y) + part.left(), part.width(), 0xFF);
    }
    boxBlur(mask, radius, radius);
    return mask;
}

}  // namespace

WorkingImage makeWorkingImage(const QImage& source, QSize area, QSize stage)
{
    const QSizeF size = source.size();
    // The smaller ratio makes both sides fit, and it may enlarge: 100 by 50 in an area of 800 by
    // 600 gives min(8, 12) = 8, so 800 by 400.
    const double fit = std::min(area.width() / size.width(), area.height() / size.height());
    QImage image(wholePixels(size * fit), QImage::Format_RGB32);
    // The format has no alpha, so transparent parts of the source come out black.
    image.fill(Qt::black);
    QPainter(&image).drawImage(0, 0,
                               source.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));

    // Large means more than half the stage in either direction: on a stage 1000 wide, 501 counts
    // and 500 does not. For a small source, dividing by fit undoes the enlargement: at a fit of 8,
    // a cut 80 wide is saved 10 wide.
    const bool isLarge = 2 * size.width() > stage.width() || 2 * size.height() > stage.height();
    return {image, isLarge ? kLargeSourceScale : fit};
}

QRegion regionInside(const QPolygonF& outline)
{
    // With the winding rule, a part that a loop encloses twice in the same direction stays inside.
    // The odd-even rule would leave a hole there.
    return {outline.toPolygon(), Qt::WindingFill};
}

QImage cutRectangle(const QImage& image, const QRectF& rect)
{
    const QRectF between = rect.normalized();
    if (between.isEmpty())
        return {};
    const QPoint corner(static_cast<int>(between.x()), static_cast<int>(between.y()));
    return image.copy({corner, wholePixels(between.size())});
}

QImage cutOutline(const QImage& image, const QPolygonF& outline, int blur)
{
    const QRegion inside = regionInside(outline) & image.rect();
    if (inside.isEmpty())
        return {};

    const int radius = blur / 2;
    // Makes room for the soft edge, which reaches beyond the region. A blur of 5 gives a radius of
    // 2: the area grows by 2 at the left and top, and by 3 at the right and bottom.
    const QRect area = inside.boundingRect().adjusted(-radius, -radius, blur - radius, blur - radius);
    // The conversion comes before the copy, because the area may reach past the image. With an
    // alpha channel those pixels become transparent.
    QImage cut = image.convertToFormat(QImage::Format_ARGB32_Premultiplied).copy(area);
    QPainter painter(&cut);
    // This mode keeps the cut's own pixels and multiplies them by the mask's alpha.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, featherMask(inside, area, radius));
    painter.end();
    return cut;
}

QImage orientedCut(const QImage& cut, int quarterTurns, double originScale)
{
    if (cut.isNull())
        return {};
    const QImage turned = cut.transformed(QTransform().rotate(90 * quarterTurns));
    return turned.scaled(wholePixels(QSizeF(turned.size()) / originScale))
        .convertToFormat(QImage::Format_ARGB32);
}

}  // namespace pictureboard
