#pragma once

#include "drawing/panels/StrokePanel.h"

namespace pictureboard {

class ColorControl;
class TextureLine;

/// The dialog for the caps, the paint and the thickness of lines.
class LinePanel : public StrokePanel {
    Q_OBJECT

public:
    explicit LinePanel(DrawCanvas& canvas);

private:
    void save(DrawCanvas& canvas) override;
    void showSample() override;

    void addSample();
    void addCapPicker(LayoutGroup* row, Cap& cap);
    void addColorControl(LayoutGroup* row);

    LineStyle m_style;
    TextureLine* m_sample = nullptr;
    ColorControl* m_colorControl = nullptr;
};

}  // namespace pictureboard
