#pragma once

#include "display/Image.h"
#include "kit/Control.h"

namespace pictureboard {

/// A swatch: a disc of a colour in a ring. A tap on it opens the colour picker.
class ColorControl : public Control {
    Q_OBJECT

public:
    enum class Size { TwoGaps, Natural };

    explicit ColorControl(Size size = Size::TwoGaps);

    /// Black at first. Setting it sends nothing.
    Rgb color() const { return m_color; }
    void setColor(Rgb color) { setColor(color, color); }
    /// Holds one colour and shows another, such as the one in which a text of that colour shows.
    void setColor(Rgb color, Rgb shown);
    /// The overlay says that a texture is in use instead of the colour.
    void setOverlayVisible(bool visible) { m_overlay->setVisible(visible); }

    /// What the colour is of, which the picker names.
    void setPickerTitle(const QString& title) { m_pickerTitle = title; }
    void showPicker();

signals:
    /// The picker has answered, by Cancel too, and the swatch has taken the colour.
    void completed(pictureboard::Rgb color);

private:
    Rgb m_color = kBlack;
    QString m_pickerTitle;
    Image* m_disc;
    Image* m_overlay;
};

}  // namespace pictureboard
