#pragma once

#include "controls/popups/Dialog.h"
#include "drawing/DrawSettings.h"

namespace pictureboard {

class DrawCanvas;

/// What the two dialogs for the look of strokes share: a live sample above rows of controls, and a Save that
/// hands the look to the canvas and to the options. It ends with its canvas at the latest.
class StrokePanel : public Dialog {
    Q_OBJECT

protected:
    StrokePanel(const QString& title, double rowGap, DrawCanvas& canvas);

    /// Stores the look and has the canvas draw with it.
    virtual void save(DrawCanvas& canvas) = 0;
    /// Runs after every change of a control.
    virtual void showSample() = 0;

    /// Where the sample goes.
    Container* sampleBand() const { return m_sampleBand; }
    /// The point of the sample's path at this share of the dialog's width.
    static QPointF samplePoint(double share);

    LayoutGroup* addRow(double gap);
    /// A strip of all assets whose names begin with the prefix.
    void addTextureStrip(LayoutGroup* row, const QString& prefix, double gap, QString& name);
    /// The width is a share of the dialog's.
    void addSlider(LayoutGroup* row, const SliderRange& range, double share, double& value);
    void addSwitch(LayoutGroup* row, const QString& text, bool& value);

    /// Makes a signal of a control set a field of the look.
    template <typename Sender, typename Signal, typename Value>
    void bind(Sender* control, Signal signal, Value& field)
    {
        connect(control, signal, this, [this, &field](Value value) {
            field = value;
            showSample();
        });
    }

private:
    Control* m_sampleBand;
};

}  // namespace pictureboard
