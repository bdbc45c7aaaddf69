#pragma once

#include "display/Container.h"
#include "display/Image.h"

namespace pictureboard {

/// A sample of a line or pattern texture that blinks when it is tapped.
class TextureIcon : public Container {
    Q_OBJECT

public:
    /// Takes the name of an asset.
    explicit TextureIcon(QString texName);

    const QString& texName() const { return m_texName; }
    const Texture& texture() const { return m_image->texture(); }

signals:
    /// Once for every tap, when its blink is over.
    void triggered();

private:
    void blink();

    QString m_texName;
    Image* m_image;
};

}  // namespace pictureboard
