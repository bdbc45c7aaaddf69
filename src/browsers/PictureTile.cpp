#include "browsers/PictureTile.h"

#include "kit/lists/ListBase.h"
#include "theme/Metrics.h"

#include <limits>

namespace pictureboard {
namespace {

constexpr QSizeF kUnknownSize{100, 100};
constexpr double kNarrowestShare = 0.5;
constexpr double kWidestShare = 3;
constexpr double kAnyWidth = std::numeric_limits<double>::max();
/// Of the strip's height: a tile is never lower, even where its picture shows smaller than the tile.
constexpr double kLowestShare = 0.5;

/// By address, for the run, so that a strip that is opened again does not shift as its pictures arrive.
QHash<QString, QSizeF>& seenSizes()
{
    static QHash<QString, QSizeF> sizes;
    return sizes;
}

}  // namespace

double tileWidth(QSizeF natural, double height, double stripWidth)
{
    const double proportional = natural.width() * height / natural.height();
    const double widest = std::min(kWidestShare * height, stripWidth);
    return std::clamp(proportional, std::min(kNarrowestShare * height, widest), widest);
}

double tileHeight(QSizeF natural, double stripHeight, double stripWidth)
{
    // How large the picture shows, fitted in a tile of this height. It grows with the height.
    const auto shown = [&](double height) {
        return std::min(tileWidth(natural, height, stripWidth) / natural.width(), height / natural.height());
    };
    constexpr int kHalvings = 30;
    double low = kLowestShare * stripHeight;
    double high = stripHeight;
    if (natural.isEmpty() || shown(high) <= 1 || shown(low) >= 1)
        return natural.isEmpty() || shown(high) <= 1 ? high : low;
    for (int step = 0; step < kHalvings; ++step) {
        const double middle = (low + high) / 2;
        (shown(middle) <= 1 ? low : high) = middle;
    }
    return std::floor(low);
}

PictureTile::PictureTile()
{
    setAnchors(icon(), Anchors::fill());
    icon()->setEnlarges(false);
    frameFailure(*icon());
    connect(icon(), &ImageLoader::sourceChanged, this, &PictureTile::invalidate);
    connect(icon(), &ImageLoader::loaded, this, [this] {
        seenSizes().insert(icon()->source(), icon()->texture().size());
        invalidate();
        emit pictureLoaded();
    });
    connect(icon(), &ImageLoader::failed, this, [this] {
        invalidate();
        emit pictureFailed();
    });
}

QSizeF PictureTile::measure(const Extent& room) const
{
    const auto seen = seenSizes().constFind(icon()->source());
    QSizeF natural = seen == seenSizes().cend() ? kUnknownSize : *seen;
    if (isUnreadable() && m_unreadableProportions && seen == seenSizes().cend())
        natural.setWidth(*m_unreadableProportions * natural.height());
    const Extent strip = owner() ? owner()->givenSize() : Extent();
    const double stripWidth = strip.width.value_or(kAnyWidth);
    // A picture is never shown larger than it is, so a strip taller than its picture holds a lower tile.
    double height = room.height.value_or(natural.height());
    if (seen != seenSizes().cend())
        height = tileHeight(natural, height, stripWidth);
    return {tileWidth(natural, height, stripWidth), height};
}

}  // namespace pictureboard
