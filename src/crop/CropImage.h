#pragma once

#include "display/Image.h"

namespace pictureboard {

/// A picture that is dimmed everywhere but inside the crop rectangle.
class CropImage : public Image {
    Q_OBJECT

public:
    using Image::Image;

    void setCrop(const QRectF& crop) { setContent(m_crop, crop); }

    void render(Painter& painter) override;

private:
    QRectF m_crop;
};

}  // namespace pictureboard
