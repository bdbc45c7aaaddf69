#pragma once

#include "drawing/panels/StrokePanel.h"

namespace pictureboard {

class SprayLine;

/// The dialog for the pattern of stamped strokes, and for how its stamps are sized and scattered.
class SprayPanel : public StrokePanel {
    Q_OBJECT

public:
    explicit SprayPanel(DrawCanvas& canvas);

private:
    void save(DrawCanvas& canvas) override;
    void showSample() override;

    SprayStyle m_style;
    SprayLine* m_sample;
};

}  // namespace pictureboard
