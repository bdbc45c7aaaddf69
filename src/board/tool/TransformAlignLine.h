#pragma once

#include "display/Quad.h"

namespace pictureboard {

/// A dashed guide across the whole board; hidden at first.
class TransformAlignLine : public Quad {
    Q_OBJECT

public:
    explicit TransformAlignLine(Qt::Orientation orientation);

    /// At this x if it is vertical, else at this y. Nothing hides it.
    void showAt(std::optional<double> place);

    void render(Painter& painter) override;

private:
    Qt::Orientation m_orientation;
};

}  // namespace pictureboard
