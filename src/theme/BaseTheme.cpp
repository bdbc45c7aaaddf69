/*
 * Gives controls their default skins, text formats, paddings and sizes. The constructor colours
 * the current stage and the modal overlay at once, then registers a rule for each kind of control;
 * the style methods run later, when a rule is applied to a control. The rules hold this object's
 * address and read its skin atlas, so the object must stay in place while they can run. Lengths
 * mostly pass through scaled(), which reads the header's height at that moment, so Main's metrics
 * must be set before a control is styled.
 */
#include "theme/BaseTheme.h"

#include "data/Main.h"
#include "display/Stage.h"
#include "kit/buttons/Check.h"
#include "kit/buttons/Radio.h"
#include "kit/buttons/ToggleSwitch.h"
#include "kit/lists/ListBase.h"
#include "kit/lists/PickerList.h"
#include "kit/panels/Callout.h"
#include "kit/panels/PopUps.h"
#include "kit/ranges/PageIndicator.h"
#include "kit/ranges/ProgressBar.h"
#include "kit/ranges/Slider.h"
#include "kit/text/TextInput.h"
#include "theme/Metrics.h"
#include "theme/TextFormats.h"

namespace pictureboard {
namespace {

constexpr double kModalOverlayAlpha = 0.75;
// These lengths go through scaled() when they are given to a control, but are handed to the skin
// atlas unscaled when they are the size of a skin.
constexpr double kControlSize = 60;
constexpr double kTouchSize = 88;
constexpr double kTrackThickness = 6;
constexpr double kCheckGap = 12;
constexpr double kRadioGap = 8;

}  // namespace

BaseTheme::BaseTheme(SkinAtlas skins)
    : m_skins(std::move(skins))
{
    // These two settings act on shared objects straight away and not by a rule, so the stage must
    // exist before the theme is made.
    currentStage().setColor(PRIMARY_BACKGROUND_COLOR);
    popUps().setStandardOverlay(Skin::color(MODAL_OVERLAY_COLOR, kModalOverlayAlpha));

    setRule<Button>(std::bind_front(&BaseTheme::styleButton, this));
    // Check boxes and radio buttons share one look and differ only in the gap between icon and
    // text, 12 against 8.
    setRule<Check>([this](Check& check) { styleCheck(check, kCheckGap); });
    setRule<Radio>([this](Radio& radio) { styleCheck(radio, kRadioGap); });
    setRule<Slider>(std::bind_front(&BaseTheme::styleSlider, this));
    setRule<ToggleSwitch>(std::bind_front(&BaseTheme::styleToggleSwitch, this));
    setRule<TextInput>(std::bind_front(&BaseTheme::styleTextInput, this));
    setRule<PageIndicator>(std::bind_front(&BaseTheme::stylePageIndicator, this));
    setRule<ProgressBar>(std::bind_front(&BaseTheme::styleProgressBar, this));
    setRule<PickerList>(std::bind_front(&BaseTheme::stylePickerList, this));
    setRule<Callout>(std::bind_front(&BaseTheme::styleCallout, this));
    // A list without a style name is given an empty background; the named lists get their colours
    // from rules of their own.
    setRule<ListBase>([](ListBase& list) { list.setBackground({}); });
    addScrollBarRules();
}

void BaseTheme::styleButton(Button& button) const
{
    // A selected button looks like a pressed one, so both states use the same region.
    button.setSkins({.up = m_skins.skin("button-up-skin"),
                     .down = m_skins.skin("button-down-skin"),
                     .disabled = m_skins.skin("button-disabled-skin"),
                     .selected = m_skins.skin("button-down-skin"),
                     .selectedDisabled = m_skins.skin("button-selected-disabled-skin")});
    button.setTextFormats({interfaceFormat(Main::SMALL_FONT_SIZE, kWhite, Weight::Bold)});
    button.setPadding(scaled(symmetricMargins(16, 8)));
    button.setGap(scaled(12));
    button.setMinSize(scaled(kControlSize, kControlSize));
    // Larger than the least drawn size, 88 against 60, so that a small button can still be hit
    // with a finger.
    button.setMinTouchSize(scaled(kTouchSize, kTouchSize));
}

void BaseTheme::styleCheck(Button& check, double gap) const
{
    const Texture clear = m_skins.texture("check-selected-disabled-icon");
    const Texture faint = m_skins.texture("check-selected_down");
    check.setIcons({.up = clear,
                    .down = m_skins.texture("check-selected-down-icon"),
                    .disabled = faint,
                    .selected = m_skins.texture("check-selected-up-icon"),
                    .selectedDown = faint,
                    .selectedDisabled = clear});
    // The icons are bare textures and not skins, so the scale of the atlas has to be passed on
    // separately.
    check.icon()->setTextureScale(m_skins.textureScale());
    check.setTextFormats(
        {.up = smallUITextFormat(DARK_TEXT_COLOR), .disabled = smallUITextFormat(DARK_DISABLED_TEXT_COLOR)});
    check.setGap(scaled(gap));
    check.setMinTouchSize(scaled(kTouchSize, kTouchSize));
}

void BaseTheme::styleSlider(Slider& slider) const
{
    // Builds a track 210 long and 6 thick from a region. The plain and the disabled track are each
    // made once, as both halves of the slider use them.
    const auto track = [this](const char* region) { return m_skins.skin(region, 210, kTrackThickness); };
    const Skin plain = track("background-skin");
    const Skin disabled = track("background-disabled-skin");
    // At rest the part up to the thumb wears the button's skin and so stands out from the plain
    // remainder. When disabled, both parts look the same and only the thumb shows the value.
    slider.setSkins(
        {.minimumTrack = {.up = track("button-up-skin"), .down = plain, .disabled = disabled},
         .maximumTrack = {.up = plain, .down = track("slider-down-skin"), .disabled = disabled},
         .thumb = {.up = m_skins.skin("slider_thumb_up"), .down = m_skins.skin("slider_thumb_down")}});
}

void BaseTheme::styleToggleSwitch(ToggleSwitch& toggle) const
{
    // The thumb is the slider's, in its resting picture only, so pressing the switch does not
    // change it.
    toggle.setParts({.onTrack = m_skins.skin("switch_on_track"),
                     .offTrack = m_skins.skin("switch_off_track"),
                     .thumb = m_skins.skin("slider_thumb_up")});
}

void BaseTheme::styleTextInput(TextInput& input) const
{
    // All boxes are made 264 by 60, so the states differ in their picture and not in their size.
    const auto box = [this](const char* region) { return m_skins.skin(region, 264, kControlSize); };
    input.setSkins({.normal = box("background-inset-skin"),
                    .focused = box("background-focused-skin"),
                    .disabled = box("background-disabled-skin")});
    input.setMinSize(scaled(kControlSize, kControlSize));
    input.setMinTouchSize(scaled(kTouchSize, kTouchSize));
    // The order is left, top, right, bottom: 2 more above than below, which moves the text down a
    // little.
    input.setPadding(scaled({14, 12, 14, 10}));
    input.setFormat(smallTextFormat(VERY_LIGHT_TEXT_COLOR));
}

void BaseTheme::stylePageIndicator(PageIndicator& indicator) const
{
    indicator.setSymbols(m_skins.skin("page-indicator-normal-skin"),
                         m_skins.skin("page-indicator-selected-skin"));
    indicator.setGap(scaled(10));
    indicator.setPadding(scaled(6));
    indicator.setMinTouchSize(scaled(44, 44));
}

void BaseTheme::styleProgressBar(ProgressBar& bar) const
{
    // Track and fill have the same thickness, so the fill covers the track's whole height; the
    // fill's skin is made only 8 long, against 240 for the track.
    bar.setBackground(m_skins.skin("background-skin", 240, kTrackThickness));
    bar.setFillSkin(m_skins.skin("button-up-skin", 8, kTrackThickness));
}

void BaseTheme::stylePickerList(PickerList& picker) const
{
    // Decided each time a picker is styled. On a low stage the list does without a callout, so it
    // brings its own background, padding and distance from the stage's edge. Otherwise only its
    // limits are given, and the fields left out keep their defaults.
    if (isLowStage()) {
        picker.setLook({.inCallout = false,
                        .stageMargin = scaled(24),
                        .background = m_skins.skin("background-skin", 20, 20),
                        .padding = scaled(8)});
    } else {
        picker.setLook({.minWidth = scaled(560), .maxHeight = scaled(528)});
    }
}

void BaseTheme::styleCallout(Callout& callout) const
{
    // The four arrows are separate pictures, one for each side, so a callout can point at its
    // origin from any direction.
    callout.setBackground(m_skins.skin("background-popup-skin"));
    callout.setArrows({.top = m_skins.skin("callout-arrow-top-skin"),
                       .right = m_skins.skin("callout-arrow-right-skin"),
                       .bottom = m_skins.skin("callout-arrow-bottom-skin"),
                       .left = m_skins.skin("callout-arrow-left-skin")});
    callout.setPadding(scaled(8));
    callout.setStageMargin(16);
}

void BaseTheme::addScrollBarRules()
{
    // The thumb's least length along the bar. Width and height change places between the two
    // rules: 10 by 6 for the horizontal thumb, 6 by 10 for the vertical one.
    constexpr double kLeastLength = 10;
    setRule<ScrollBar>(ScrollBar::kHorizontalStyle, [this](ScrollBar& bar) {
        bar.setThumbSkin(m_skins.skin("horizontal-scroll-bar-thumb-skin", kLeastLength, kTrackThickness));
        // Margins run left, top, right, bottom. The 0 is on the side that faces the content: the
        // top here, the left for the vertical bar.
        bar.setPadding(scaled({4, 0, 4, 4}));
    });
    setRule<ScrollBar>(ScrollBar::kVerticalStyle, [this](ScrollBar& bar) {
        bar.setThumbSkin(m_skins.skin("vertical-scroll-bar-thumb-skin", kTrackThickness, kLeastLength));
        bar.setPadding(scaled({0, 4, 4, 4}));
    });
}

}  // namespace pictureboard
