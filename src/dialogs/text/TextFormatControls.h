#pragma once

#include "display/text/TextFormat.h"
#include "kit/layout/LayoutGroup.h"

namespace pictureboard {

class Check;
class ColorControl;
class ListBase;
class Slider;

/// The strip of fonts over the controls for size, colour, weight and posture. They hold each other to the
/// font rules.
class TextFormatControls : public LayoutGroup {
    Q_OBJECT

public:
    TextFormatControls();

    const TextFormat& format() const { return m_format; }
    /// Shows the nearest format that the controls offer.
    void setFormat(const TextFormat& format);

signals:
    /// By the user. The size counts when the slider is let go.
    void changed();

private:
    void addFontStrip();
    void addSettingsRow();
    template <typename T>
    void change(T TextFormat::*field, const T& value);

    TextFormat m_format;
    ListBase* m_fonts = nullptr;
    Slider* m_size = nullptr;
    ColorControl* m_color = nullptr;
    Check* m_bold = nullptr;
    Check* m_italic = nullptr;
};

}  // namespace pictureboard
