#include "browsers/PictureTile.h"

namespace pictureboard {
namespace {

constexpr QSizeF kUnknownSize{100, 100};

/// By address, for the run, so that a strip that is opened again does not shift as its pictures arrive.
QHash<QString, QSizeF>& seenSizes()
{
    static QHash<QString, QSizeF> sizes;
    return sizes;
}

}  // namespace

PictureTile::PictureTile()
{
    setAnchors(icon(), Anchors::fill());
    connect(icon(), &ImageLoader::sourceChanged, this, &Control::invalidate);
    connect(icon(), &ImageLoader::loaded, this, [this] {
        seenSizes().insert(icon()->source(), icon()->texture().size());
        invalidate();
        emit pictureLoaded();
    });
}

QSizeF PictureTile::measure(const Extent& room)
{
    const QSizeF natural = seenSizes().value(icon()->source(), kUnknownSize);
    return natural * (room.height.value_or(natural.height()) / natural.height());
}

}  // namespace pictureboard
