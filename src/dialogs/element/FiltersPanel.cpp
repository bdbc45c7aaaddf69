/*
 * Edits an effect on a floating copy of the selected element and hands it to the element only on
 * Save. Each control writes its field of m_effect and then goes through showEffect(), which sets
 * the type, matches the radios to it and redraws the copy. popFiltersPanel() creates the copy and
 * the panel and connects them. The panel stays untouchable until it has opened and setTarget() has
 * loaded the copy's effect.
 */
#include "dialogs/element/FiltersPanel.h"

#include "board/tool/TransformTools.h"
#include "controls/color/ColorControl.h"
#include "data/Loc.h"
#include "dialogs/element/EffectPreview.h"
#include "kit/buttons/RadioGroup.h"
#include "kit/panels/PopUps.h"
#include "kit/ranges/Slider.h"

namespace pictureboard {
namespace {

// Shares of the stage's height.
constexpr double kShareOfHeight = 0.5;
constexpr double kRadioRowHeight = 0.06;
// Shares of the stage's width.
constexpr double kSizeSliderWidth = 0.5;
constexpr double kAdjustmentSliderWidth = 0.2;

constexpr SliderRange kAdjustmentRange{.minimum = -1, .maximum = 1, .step = 0.1};

/// The radios stand in the order of the types. A colour adjustment has none, and shows as no effect.
int radioIndex(FilterType type)
{
    // The cast is the index itself, so the enumerators and the captions of the radios must keep
    // the same order.
    return static_cast<int>(type == FilterType::ColorAdjustment ? FilterType::None : type);
}

}  // namespace

FiltersPanel::FiltersPanel()
    : Dialog({.colors = Main::COLORS.blue,
              .title = loc("ADD_EFFECTS"),
              .share = {1, kShareOfHeight},
              .slideOutTime = PANEL_PUSH_TIME})
{
    // The effect is reported before the panel starts to leave, so the element already has it when
    // the copy glides back. cancel() alone closes without reporting anything.
    addSaveButton([this] {
        emit saved(m_effect);
        cancel();
    });
    body()->setPadding(Main::GAP);
    body()->setLayout(Column{.gap = Main::GAP, .horizontal = Align::Center});
    addShadowControls();
    addAdjustmentControls();
    // A control that is touched now would reach showEffect() while there is no copy to draw on;
    // setTarget() lifts this.
    setTouchable(false);
}

void FiltersPanel::fitControls()
{
    // On a wide and low stage half its height leaves the lowest sliders no margin above the stage's foot.
    const Extent across{.width = width()};
    // Takes the larger of the present height and what header and body need at this width: with 300
    // present and 340 needed it becomes 340. Rounding up keeps a fraction of a pixel from being
    // cut off.
    setHeight(
        std::ceil(std::max(height(), header()->sizeFor(across).height() + body()->sizeFor(across).height())));
}

void FiltersPanel::setTarget(Element* avatar)
{
    m_avatar = avatar;
    // m_effect is a full copy, so fields that the user does not touch are saved as they were.
    m_effect = avatar->effect();
    m_sizeSlider->setValue(m_effect.filterSize);
    m_colorBut->setColor(m_effect.filterColor);
    for (const auto& [slider, field] : m_adjustments)
        slider->setValue(m_effect.*field);
    showEffect(m_effect.filterType);
    setTouchable(true);
}

void FiltersPanel::cancel()
{
    close([this] { emit leaving(); });
}

void FiltersPanel::addShadowControls()
{
    m_types = body()->add<RadioGroup>(QStringList{loc("NONE"), loc("SHADOW"), loc("GLOW")},
                                      Row{.gap = 2 * Main::GAP, .vertical = Align::Center});
    m_types->setMinSize({0, kRadioRowHeight * Main::STAGE_HEIGHT});
    connect(m_types, &RadioGroup::changed, this, [this](int index) { showEffect(filterTypeOf(index)); });

    LayoutGroup* row = addRow(2 * Main::GAP);
    m_sizeSlider = row->add<Slider>(SliderRange{.maximum = Main::GAP, .step = 1}, Main::GAP / 2);
    m_sizeSlider->setWidth(kSizeSliderWidth * Main::STAGE_WIDTH);
    // Moving the size slider also turns an effect on: from no effect or a colour adjustment it
    // switches to a shadow, while a glow stays a glow.
    connect(m_sizeSlider, &Slider::changed, this, [this](double size) {
        m_effect.filterSize = size;
        showShadowOrGlow();
    });

    m_colorBut = row->add<ColorControl>(ColorControl::Size::Natural);
    connect(m_colorBut, &ColorControl::completed, this, [this](Rgb color) {
        m_effect.filterColor = color;
        showShadowOrGlow();
    });
}

void FiltersPanel::addAdjustmentControls()
{
    LayoutGroup* row = addRow(Main::GAP);
    for (const auto field : {&EffectSettings::filterSaturation, &EffectSettings::filterContrast,
                             &EffectSettings::filterBrightness, &EffectSettings::filterHue}) {
        auto* slider = row->add<Slider>(kAdjustmentRange);
        slider->setWidth(kAdjustmentSliderWidth * Main::STAGE_WIDTH);
        // The pointer to member tells each slider which field is its own, and the pair stored
        // below lets setTarget() load it the same way. A move of one of these sliders replaces a
        // shadow or glow by a colour adjustment, though their size and colour stay in m_effect.
        connect(slider, &Slider::changed, this, [this, field](double value) {
            m_effect.*field = value;
            showEffect(FilterType::ColorAdjustment);
        });
        m_adjustments.emplace_back(slider, field);
    }
}

LayoutGroup* FiltersPanel::addRow(double gap)
{
    return body()->add<LayoutGroup>(Row{.gap = gap, .vertical = Align::Center});
}

void FiltersPanel::showShadowOrGlow()
{
    showEffect(m_effect.filterType == FilterType::Glow ? FilterType::Glow : FilterType::DropShadow);
}

void FiltersPanel::showEffect(FilterType type)
{
    m_types->setSelectedIndex(radioIndex(type));
    m_colorBut->setPickerTitle(loc(type == FilterType::Glow ? "COLOR_OF_GLOW" : "COLOR_OF_SHADOW"));
    // The stored type, not the radio, says what is shown: for a colour adjustment the radios stand
    // at no effect while m_effect keeps the real type.
    m_effect.filterType = type;
    m_avatar->setEffect(m_effect);
}

void popFiltersPanel(TransformTools& tools)
{
    Element* element = tools.target();
    if (!element)
        return;
    Element* avatar = showPreview(*element);
    auto* panel = popUps().show<FiltersPanel>(PopUpOptions::floating());
    // The height must be final before slideIn(), which is given the top edge: a panel 500 high on
    // a stage of 1000 stops at 500, with its foot on the stage's.
    panel->fitControls();
    panel->slideIn(Main::STAGE_HEIGHT - panel->height());

    // The copy starts without an effect and gets it once the panel is open. It must have it before
    // setTarget(), which reads the effect from the copy.
    Disposable::connect(panel, &Dialog::opened, avatar, [panel, avatar, element] {
        avatar->setEffect(element->effect());
        panel->setTarget(avatar);
    });
    Disposable::connect(panel, &FiltersPanel::saved, element, &Element::takeEffect);
    // Follows Save and Cancel alike, as both close the panel through cancel().
    Disposable::connect(panel, &FiltersPanel::leaving, avatar, [&tools, avatar, element] {
        tools.invalidate();
        returnPreview(*avatar, *element);
    });

    // A picture whose image never arrives ends by itself, and the three are of no use apart.
    Disposable::connect(element, &Disposable::disposing, panel, &Disposable::dispose);
    // Copy and panel end each other, and the element ends the panel and so the copy. The handlers
    // above that hold bare pointers therefore do not outlast what they point to.
    Disposable::connect(avatar, &Disposable::disposing, panel, &Disposable::dispose);
    Disposable::connect(panel, &Disposable::disposing, avatar, &Disposable::dispose);
}

}  // namespace pictureboard
