#pragma once

#include "kit/lists/ItemRenderer.h"

namespace pictureboard {

/// A tile of a strip that is one picture, as high as the strip, or as its picture where that would be
/// enlarged but not below half the strip, and as wide as its proportions ask, within bounds: a picture of
/// extreme shape is fitted inside a tile of at most a few times the strip's height and never wider than the
/// strip, so that its controls can always be reached. Until the picture has arrived the tile has the
/// proportions that it was last seen with, or is square. A picture that cannot be read leaves a visible frame
/// in its place.
///
///     auto* strip = add<List<Photo, PictureTile>>(Row{.gap = gap, .vertical = Align::Fill},
///         [](PictureTile& tile, const Photo& photo) { tile.setSource(photo.address); });
class PictureTile : public ItemRenderer {
    Q_OBJECT

public:
    PictureTile();

    void setSource(const QString& address) { icon()->setSource(address); }
    /// Whether the picture of its address could not be read.
    bool isUnreadable() const { return icon()->hasFailed(); }

signals:
    /// Neither of these is sent from inside setSource().
    void pictureLoaded();
    void pictureFailed();

protected:
    /// The width by height of the frame that stands for an unreadable picture that was never seen; without
    /// one the frame is square.
    void setUnreadableProportions(double widthPerHeight) { m_unreadableProportions = widthPerHeight; }

    QSizeF measure(const Extent& room) const override;

private:
    std::optional<double> m_unreadableProportions;
};

/// The width of a tile that shows a picture of `natural` size at `height`: as the picture's proportions
/// ask, but from half the height to three times it, and no wider than the strip.
double tileWidth(QSizeF natural, double height, double stripWidth);

/// The height of a tile in a strip of that height: the strip's, or where the picture would show larger than
/// it is there, the largest at which it does not, but at least half the strip's. A picture in a tile is never
/// enlarged.
double tileHeight(QSizeF natural, double stripHeight, double stripWidth);

}  // namespace pictureboard
