#pragma once

#include "display/Image.h"
#include "kit/Control.h"

namespace pictureboard {

class Frame;
class Quad;

/// Shows a texture, or the picture at an address once that has arrived, as large as it fits in the middle of
/// its box with its proportions kept. With one side given, the other follows the picture's proportions. The
/// placeholder shows only while the picture is on its way: once it has failed, the loader shows nothing or,
/// where it is asked to, the frame that stands for a picture that cannot be shown.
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
    /// Whether the picture of its source could not be had; false again with another source.
    bool hasFailed() const { return m_failed; }
    /// When the picture fails it fills its box with the frame of an unreadable picture, whose border is this
    /// thick; 0, as at first, for none.
    void setFailureFrame(double thickness);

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
    Quad* m_failureShade = nullptr;
    Frame* m_failureFrame = nullptr;
    QString m_source;
    Texture m_texture;
    Texture m_placeholder;
    double m_textureScale = 1;
    bool m_enlarges = true;
    bool m_failed = false;
    std::unique_ptr<QObject> m_request;  ///< The context of the load under way.
};

}  // namespace pictureboard
