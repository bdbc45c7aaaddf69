#pragma once

#include "display/Container.h"
#include "display/gpu/Texture.h"
#include "drawing/strokes/IPathLine.h"
#include "drawing/strokes/StrokeStyles.h"

namespace pictureboard {

/// Square stamps of a pattern, scattered along its points. The stamps are its children.
class SprayLine final : public Container, public IPathLine {
    Q_OBJECT

public:
    explicit SprayLine(const SprayStyle& style);

    /// Stamps the path anew, with new random numbers. The density must not be negative.
    void setStyle(const SprayStyle& style);

private:
    void update() override;
    void extend() override;
    void stampSegment(QPointF from, QPointF to);
    DisplayObject* addStamp();

    SprayStyle m_style;
    Texture m_texture;
    std::optional<QPointF> m_lastStamp;
};

}  // namespace pictureboard
