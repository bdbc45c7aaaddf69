/*
 * Shows either a given texture or one loaded from an address. Both ways in pass through restart(),
 * which drops the load under way, and then through show(), which picks what the image displays and
 * has the control measured again. A load reports back later through show() once more, and layOut()
 * centres the result.
 */
#include "kit/ImageLoader.h"

#include "display/Geometry.h"
#include "display/Quad.h"
#include "display/assets/TextureLoading.h"
#include "display/shapes/Frame.h"

namespace pictureboard {
namespace {

/// Grey shows on light and dark backgrounds alike.
constexpr Rgb kFailureColor = 0x808080;
constexpr double kFailureShade = 0.15;

}  // namespace

ImageLoader::ImageLoader(const QString& source)
{
    setSource(source);
}

ImageLoader::ImageLoader(const Texture& texture)
{
    setTexture(texture);
}

void ImageLoader::setSource(const QString& address)
{
    if (address.isEmpty())
        return setTexture({});
    // The same address is not tried again, even after a failure, unless another source or texture
    // came in between.
    if (address == m_source)
        return;

    // A picture that is at hand shows in this very frame, so that a recycled row does not flicker.
    restart(address, loadedTexture(address));
    // This has to follow restart(), which resets the context.
    m_request = std::make_unique<QObject>(this);
    loadTexture(address, m_request.get(), [this](const Result<Texture>& texture) {
        if (!texture) {
            // Set before show(), which would otherwise take the picture to be still on its way and
            // put up the placeholder.
            m_failed = true;
            show({});
            return emit failed();
        }
        show(*texture);
        emit loaded();
    });
}

void ImageLoader::setTexture(const Texture& texture)
{
    if (!m_source.isEmpty() || texture != m_texture)
        restart({}, texture);
}

void ImageLoader::setPlaceholder(const Texture& texture)
{
    m_placeholder = texture;
    show(m_texture);
}

void ImageLoader::setFailureFrame(double thickness)
{
    if (m_failureFrame) {
        m_failureShade->dispose();
        m_failureFrame->dispose();
        m_failureShade = nullptr;
        m_failureFrame = nullptr;
    }
    if (thickness > 0) {
        // Both have sides of 1, so that layOut() can stretch them to the box by scale alone.
        m_failureShade = add<Quad>(QSizeF(1, 1), kFailureColor, kFailureShade);
        m_failureFrame = add<Frame>(QSizeF(1, 1), kFailureColor, thickness);
    }
    show(m_texture);
}

void ImageLoader::restart(const QString& source, const Texture& texture)
{
    m_request.reset();
    m_failed = false;
    m_source = source;
    show(texture);
    emit sourceChanged();
}

void ImageLoader::show(const Texture& texture)
{
    m_texture = texture;
    const bool isOnItsWay = !m_texture && !m_source.isEmpty() && !m_failed;
    m_image->setTexture(isOnItsWay ? m_placeholder : m_texture);
    if (m_failureFrame) {
        m_failureShade->setVisible(m_failed);
        m_failureFrame->setVisible(m_failed);
    }
    invalidate();
}

QSizeF ImageLoader::naturalSize() const
{
    // It goes by what the image displays, so a placeholder also gives the control a size.
    return m_image->texture() ? QSizeF(m_image->texture().size()) * m_textureScale : QSizeF(0, 0);
}

QSizeF ImageLoader::measure(const Extent& room) const
{
    const QSizeF natural = naturalSize();
    if (natural.isEmpty())
        return natural;
    // A texture of 200 by 100 measures 50 by 25 in a width of 50, and 100 by 50 if only a height
    // of 50 is given.
    if (room.width)
        return natural * (*room.width / natural.width());
    return room.height ? natural * (*room.height / natural.height()) : natural;
}

void ImageLoader::layOut()
{
    const QRectF area = contentRect();
    QSizeF shown = area.size();
    if (!m_texture || !m_enlarges)
        shown = shown.boundedTo(naturalSize());
    // A sliver keeps a pixel of its thin side, so that it still shows.
    if (!shown.isEmpty())
        shown = naturalSize().scaled(shown, Qt::KeepAspectRatio).expandedTo({1, 1});

    // Rounding the corner rather than the middle starts the picture on a whole pixel: one 33 wide
    // in a box 100 wide starts at 34, with its pivot at 50.5.
    const QPointF corner = (area.center() - centerOf(shown)).toPoint();
    m_image->setSize(shown);
    m_image->setPivot(centerOf(shown));
    m_image->setPosition(corner + centerOf(shown));

    if (m_failureFrame) {
        for (DisplayObject* part : std::initializer_list<DisplayObject*>{m_failureShade, m_failureFrame}) {
            part->setPosition(area.topLeft());
            part->setScale(area.width(), area.height());
        }
    }
}

}  // namespace pictureboard
