#pragma once

#include "kit/lists/ItemRenderer.h"

namespace pictureboard {

/// A tile of a strip that is one picture, as high as the strip and as wide as its proportions ask. Until the
/// picture has arrived the tile has the proportions that it was last seen with, or is square.
///
///     auto* strip = add<List<Photo, PictureTile>>(Row{.gap = gap, .vertical = Align::Fill},
///         [](PictureTile& tile, const Photo& photo) { tile.setSource(photo.address); });
class PictureTile : public ItemRenderer {
    Q_OBJECT

public:
    PictureTile();

    void setSource(const QString& address) { icon()->setSource(address); }

signals:
    /// Never sent from inside setSource(), nor for a picture that cannot be loaded.
    void pictureLoaded();

protected:
    QSizeF measure(const Extent& room) override;
};

}  // namespace pictureboard
