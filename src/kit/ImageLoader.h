#pragma once

#include "display/Image.h"
#include "kit/Control.h"

namespace pictureboard {

/// Shows a texture, or the picture at an address once that has arrived, as large as it fits in the middle of
/// its box with its proportions kept. With one side given, the other follows the picture's proportions.
class ImageLoader : public Control {
    Q_OBJECT
public:
    explicit ImageLoader(const QString& source = {});
    explicit ImageLoader(const Texture& texture);

    /// An application, storage or web address; empty for none. Loading starts at once.
    const QString& source() const { return m_source; }
    void setSource(const QString& address);
    /// Null until the picture has arrived.
    const Texture& texture() const { return m_texture; }
    void setTexture(const Texture& texture);
    /// Shown in place of a picture that has not arrived, and never enlarged.
    void setPlaceholder(const Texture& texture);
    /// Whether it has neither a source nor a texture.
    bool isEmpty() const { return m_source.isEmpty() && !m_texture; }

    void setTextureScale(double scale) { setLayoutField(m_textureScale, scale); }
    /// Whether the picture may show larger than its texture at the texture scale, which makes it look soft.
    void setEnlarges(bool enlarges) { setLayoutField(m_enlarges, enlarges); }
    /// For tinting, turning and mirroring: its pivot is its middle.
    Image* image() const { return m_image; }

signals:
    /// These two never come from inside setSource().
    void loaded();
    void failed();
    /// It was given another source or texture.
    void sourceChanged();

protected:
    QSizeF measure(const Extent& room) const override;
    void layOut() override;

private:
    void show(const Texture& texture);
    void restart(const QString& source, const Texture& texture);
    QSizeF naturalSize() const;

    Image* m_image = add<Image>();
    QString m_source;
    Texture m_texture;
    Texture m_placeholder;
    double m_textureScale = 1;
    bool m_enlarges = true;
    std::unique_ptr<QObject> m_request;  ///< The context of the load under way.
};

}  // namespace pictureboard
