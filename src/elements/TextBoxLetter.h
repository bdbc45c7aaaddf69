#pragma once

#include "display/DisplayObject.h"
#include "display/text/TextBlock.h"
#include "display/text/TextTexture.h"

namespace pictureboard {

/// One glyph cluster of an arc text, as its line was shaped, in a square of twice the font size whose centre
/// is the origin and the middle of the cluster. It takes no touches.
class TextBoxLetter : public DisplayObject {
    Q_OBJECT

public:
    /// `line` is the shaped line that the cluster is one of.
    TextBoxLetter(std::shared_ptr<const TextBlock> line, GlyphCluster cluster);

    /// The width that it takes in its line.
    double advance() const { return m_cluster.area.width(); }
    /// Whether a point of its own space lies within `reach` of the part of the line that it takes.
    bool isWithin(QPointF point, double reach) const;

    QRectF boundsUnder(const QTransform& transform) const override;
    void render(Painter& painter) override;

private:
    std::shared_ptr<const TextBlock> m_line;
    GlyphCluster m_cluster;
    TextTexture m_texture;
};

}  // namespace pictureboard
