#pragma once

#include "display/Container.h"
#include "display/Image.h"

namespace pictureboard {

/// A sample of a line or pattern texture that blinks when it is tapped.
class TextureIcon : public Container {
    Q_OBJECT

public:
    /// Takes the name of an asset.
    explicit TextureIcon(const QString& texName);

signals:
    /// Once for every tap, when its blink is over.
    void triggered();

private:
    void blink();

    Image* m_image = nullptr;
};

}  // namespace pictureboard
