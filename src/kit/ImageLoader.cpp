#include "kit/ImageLoader.h"

#include "display/Geometry.h"
#include "display/assets/TextureLoading.h"

namespace pictureboard {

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
    if (address == m_source)
        return;

    // A picture that is at hand shows in this very frame, so that a recycled row does not flicker.
    restart(address, loadedTexture(address));
    m_request = std::make_unique<QObject>(this);
    loadTexture(address, m_request.get(), [this](const Result<Texture>& texture) {
        if (!texture)
            return emit failed();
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

void ImageLoader::restart(const QString& source, const Texture& texture)
{
    m_request.reset();
    m_source = source;
    show(texture);
    emit sourceChanged();
}

void ImageLoader::show(const Texture& texture)
{
    m_texture = texture;
    m_image->setTexture(m_texture || m_source.isEmpty() ? m_texture : m_placeholder);
    invalidate();
}

QSizeF ImageLoader::naturalSize() const
{
    return m_image->texture() ? QSizeF(m_image->texture().size()) * m_textureScale : QSizeF(0, 0);
}

QSizeF ImageLoader::measure(const Extent& room) const
{
    const QSizeF natural = naturalSize();
    if (natural.isEmpty())
        return natural;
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

    const QPointF corner = (area.center() - centerOf(shown)).toPoint();
    m_image->setSize(shown);
    m_image->setPivot(centerOf(shown));
    m_image->setPosition(corner + centerOf(shown));
}

}  // namespace pictureboard
