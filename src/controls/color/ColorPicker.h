#pragma once

#include "controls/popups/Dialog.h"

namespace pictureboard {

class Quad;
class Slider;

/// The screen on which a colour is taken from a palette or mixed with two sliders. Every picker finds the
/// sliders where the last one left them, however that one ended.
class ColorPicker : public Dialog {
    Q_OBJECT

public:
    /// Starts with this colour, which it shows and which Cancel hands back, under a title that names what it
    /// colours.
    ColorPicker(Rgb color, const QString& title);

signals:
    /// By a tap on the palette, Save or Cancel; not when it is disposed from outside.
    void completed(pictureboard::Rgb color);

protected:
    void initialize() override;
    void cancel() override { complete(m_startingColor); }

private:
    void addPreview();
    Slider* addSlider(double maximum, double value);
    void mix();
    void complete(Rgb color);

    Rgb m_startingColor;
    Rgb m_selectedColor;
    Quad* m_preview = nullptr;
    Slider* m_hue = nullptr;
    Slider* m_tone = nullptr;
    double m_sliderWidth = 0;
};

}  // namespace pictureboard
