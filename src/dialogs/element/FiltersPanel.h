#pragma once

#include "controls/popups/Dialog.h"
#include "elements/Element.h"

namespace pictureboard {

class ColorControl;
class RadioGroup;
class Slider;
class TransformTools;

/// The effects dialog. Its controls change a preview copy of an element at once.
class FiltersPanel : public Dialog {
    Q_OBJECT

public:
    FiltersPanel();

    /// Loads the copy's effect. Until then the dialog takes no touches.
    void setTarget(Element* avatar);
    /// Grows from half the stage's height as far as its controls need, once they have their look on the
    /// stage.
    void fitControls();

signals:
    void saved(const pictureboard::EffectSettings& effect);
    /// It starts to slide out, after Save or Cancel.
    void leaving();

protected:
    void cancel() override;

private:
    void addShadowControls();
    void addAdjustmentControls();
    LayoutGroup* addRow(double gap);
    /// The size and the colour belong to a shadow, unless a glow is chosen.
    void showShadowOrGlow();
    void showEffect(FilterType type);

    Guard<Element> m_avatar;
    EffectSettings m_effect;  ///< As the controls have set it, shown on the avatar.
    RadioGroup* m_types = nullptr;
    Slider* m_sizeSlider = nullptr;
    ColorControl* m_colorBut = nullptr;
    std::vector<std::pair<Slider*, double EffectSettings::*>> m_adjustments;
};

/// Opens the dialog and its preview for the selected element, if there is one. Only Save changes it.
void popFiltersPanel(TransformTools& tools);

}  // namespace pictureboard
