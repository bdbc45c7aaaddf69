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

PictureTile::PictureTile()
{
    setAnchors(icon(), Anchors::fill());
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
    const double height = room.height.value_or(natural.height());
    const Extent strip = owner() ? owner()->givenSize() : Extent();
    return {tileWidth(natural, height, strip.width.value_or(kAnyWidth)), height};
}

}  // namespace pictureboard
