#pragma once

#include "kit/style/StyleSheet.h"
#include "theme/SkinAtlas.h"

namespace pictureboard {

class Button;
class Callout;
class PageIndicator;
class PickerList;
class ProgressBar;
class Slider;
class TextInput;
class ToggleSwitch;

/// The look of each kind of control that has no style name, and the colours of the current stage and of its
/// modal overlay. Main's metrics are read when a control is styled.
class BaseTheme : public StyleSheet {
public:
    static constexpr Rgb PRIMARY_BACKGROUND_COLOR = 0xEDF0F2;
    static constexpr Rgb MODAL_OVERLAY_COLOR = 0x1A1816;

protected:
    explicit BaseTheme(SkinAtlas skins);

    const SkinAtlas& skins() const { return m_skins; }

    // The looks on which named styles build.
    void styleButton(Button& button) const;
    void styleCheck(Button& check, double gap) const;
    void styleTextInput(TextInput& input) const;
    void stylePickerList(PickerList& picker) const;

private:
    void styleSlider(Slider& slider) const;
    void styleToggleSwitch(ToggleSwitch& toggle) const;
    void stylePageIndicator(PageIndicator& indicator) const;
    void styleProgressBar(ProgressBar& bar) const;
    void styleCallout(Callout& callout) const;
    void addScrollBarRules();

    SkinAtlas m_skins;
};

}  // namespace pictureboard
