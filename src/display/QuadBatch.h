#pragma once

#include "display/Image.h"

namespace pictureboard {

/// Many copies of images without an object for each. It takes touches anywhere inside its bounds.
class QuadBatch : public DisplayObject {
    Q_OBJECT

public:
    /// Adds a copy of the image as it looks now: its texture, size, transform, tint and alpha.
    void addImage(const Image& image);
    /// Empties the batch but keeps its memory, so that refilling it every frame allocates nothing.
    void reset();

    QRectF boundsUnder(const QTransform& transform) const override;
    void render(Painter& painter) override;

private:
    struct Copy {
        Texture texture;
        QRectF rect;
        QTransform transform;
        Rgb tint;
        double alpha;
    };

    std::vector<Copy> m_copies;
};

}  // namespace pictureboard
