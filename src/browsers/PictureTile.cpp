#include "browsers/PictureTile.h"

#include "data/Main.h"
#include "kit/lists/ListBase.h"

#include <limits>

namespace pictureboard {
namespace {

constexpr QSizeF kUnknownSize{100, 100};
constexpr double kNarrowestShare = 0.5;
constexpr double kWidestShare = 3;
/// Grey shows on light and dark backgrounds alike.
constexpr Rgb kFrameColor = 0x808080;
constexpr double kFrameThickness = 2;
constexpr double kFrameShade = 0.15;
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
    : m_shade(add<Quad>(QSizeF(1, 1), kFrameColor, kFrameShade))
    , m_frame(add<Frame>(QSizeF(1, 1), kFrameColor, kFrameThickness * Main::APP_SCALE))
{
    setAnchors(icon(), Anchors::fill());
    for (DisplayObject* part : std::initializer_list<DisplayObject*>{m_shade, m_frame}) {
        setAnchors(part, {.left = 0, .top = 0});
        part->setVisible(false);
    }
    connect(icon(), &ImageLoader::sourceChanged, this, [this] { setUnreadable(false); });
    connect(icon(), &ImageLoader::loaded, this, [this] {
        seenSizes().insert(icon()->source(), icon()->texture().size());
        invalidate();
        emit pictureLoaded();
    });
    connect(icon(), &ImageLoader::failed, this, [this] {
        setUnreadable(true);
        emit pictureFailed();
    });
}

void PictureTile::setUnreadable(bool unreadable)
{
    m_unreadable = unreadable;
    m_shade->setVisible(unreadable);
    m_frame->setVisible(unreadable);
    invalidate();
}

QSizeF PictureTile::measure(const Extent& room) const
{
    const QSizeF natural = seenSizes().value(icon()->source(), kUnknownSize);
    const double height = room.height.value_or(natural.height());
    if (m_unreadable && m_unreadableWidth)
        return {*m_unreadableWidth, height};
    const Extent strip = owner() ? owner()->givenSize() : Extent();
    return {tileWidth(natural, height, strip.width.value_or(kAnyWidth)), height};
}

void PictureTile::layOut()
{
    m_shade->setScale(width(), height());
    m_frame->setScale(width(), height());
    ItemRenderer::layOut();
}

}  // namespace pictureboard
