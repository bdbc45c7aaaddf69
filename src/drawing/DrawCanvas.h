#pragma once

#include "data/Main.h"
#include "display/Container.h"
#include "drawing/strokes/IPathLine.h"
#include "drawing/strokes/StrokeStyles.h"

namespace pictureboard {

/// A transparent surface of the stage's size that turns each drag of one finger into a stroke. It starts with
/// the mode and the looks that were saved last.
class DrawCanvas : public Container {
    Q_OBJECT

public:
    DrawCanvas();

    DrawMode mode() const { return m_mode; }
    const LineStyle& lineSample() const { return m_lineSample; }
    const SprayStyle& spraySample() const { return m_spraySample; }
    /// New strokes are of this kind and look.
    void drawWith(const LineStyle& sample);
    void drawWith(const SprayStyle& sample);

    /// How many strokes are finished.
    int numFigures() const { return static_cast<int>(m_figures.size()); }
    void undo();
    void clear();

signals:
    /// The mode or the finished strokes have changed.
    void changed();

private:
    /// The stroke under a finger.
    struct Stroke {
        int touchId;
        DisplayObject* object;
        IPathLine* path;
    };

    void setMode(DrawMode mode);
    void follow(const TouchEvent& event);
    void beginStroke(const Touch& touch);
    void extendStroke(QPointF point);
    void endStroke(bool counts);

    DrawMode m_mode = Main::MODE;
    LineStyle m_lineSample;
    SprayStyle m_spraySample;
    std::optional<Stroke> m_stroke;
    std::vector<DisplayObject*> m_figures;
};

}  // namespace pictureboard
