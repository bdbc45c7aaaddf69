#pragma once

#include "display/shapes/Mesh.h"

namespace pictureboard {

/// A pattern repeated over exactly the pixels that an outline would cut.
class OutlineFill : public Mesh {
    Q_OBJECT

public:
    explicit OutlineFill(const Texture& pattern);

    void setOutline(const QPolygonF& outline);
};

}  // namespace pictureboard
