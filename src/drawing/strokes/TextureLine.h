#pragma once

#include "display/shapes/Mesh.h"
#include "drawing/strokes/IPathLine.h"
#include "drawing/strokes/StrokeStyles.h"

namespace pictureboard {

/// A smooth band through its points, in a colour or a texture, with a cap at each end. No alpha fades it.
class TextureLine final : public Mesh, public IPathLine {
    Q_OBJECT

public:
    explicit TextureLine(const LineStyle& style);

    void setStyle(const LineStyle& style);

private:
    void update() override;

    LineShape m_shape;
};

/// Keeps the pixels of the assets that lines are painted with, which a line reads each time it is given a
/// style, so that starting a stroke reads no file.
void holdLinePaints();

}  // namespace pictureboard
