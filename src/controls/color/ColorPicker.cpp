/*
 * Offers a colour in two ways that both end in complete(). A tap on the palette sends its colour
 * at once, while the sliders only change m_selectedColor, which waits for Save. The slider
 * positions are kept in Main::LAST_COLOR_MIX, outside the dialog, and are not derived from the
 * colour it opens with.
 */
#include "controls/color/ColorPicker.h"

#include "controls/color/ColorUtil.h"
#include "controls/color/Palette.h"
#include "display/Image.h"
#include "display/assets/AssetStore.h"
#include "kit/ranges/Slider.h"

namespace pictureboard {
namespace {

constexpr ColorFamily kPickerColors{.header = 0xF8F8F8, .bg = 0xA5A5A5};
constexpr double kSliderShare = 0.25;
/// The least share of its length that a slider keeps when it gives way to the title.
constexpr double kLeastSliderShare = 0.6;
constexpr double kPreviewInset = 2;

// One tone serves as both saturation and brightness, so it runs from black at 0 to the pure hue at
// 100. A hue of 120 with a tone of 50 gives 0x3F7F3F.
Rgb colorOf(ColorMix mix)
{
    return ColorUtil::hsb2hex({.hue = mix.hue, .saturation = mix.tone, .brightness = mix.tone});
}

}  // namespace

ColorPicker::ColorPicker(Rgb color, const QString& title)
    : Dialog({.colors = kPickerColors, .title = title})
    , m_startingColor(color)
    , m_selectedColor(color)
{
    const ColorMix last = Main::LAST_COLOR_MIX.value_or(ColorMix());
    addPreview();
    m_hue = addSlider(360, last.hue);
    m_tone = addSlider(100, last.tone);
    addSaveButton([this] { complete(m_selectedColor); });

    body()->setLayout(FreeLayout());
    // The palette lays out its cells once, in its constructor, so it is given its final area here:
    // all that the header leaves.
    auto* palette = body()->add<Palette>(QSizeF(width(), height() - Main::HEADER_HEIGHT));
    palette->mark(color);
    connect(palette, &Palette::picked, this, &ColorPicker::complete);
}

void ColorPicker::addPreview()
{
    const QSizeF square(Main::HEADER_HEIGHT, Main::HEADER_HEIGHT);
    auto* preview = header()->rightItems()->add<Container>();
    m_preview = preview->add<Quad>(square - 2 * QSizeF(kPreviewInset, kPreviewInset));
    m_preview->setPosition({kPreviewInset, kPreviewInset});
    // What Save gives until a slider moves.
    m_preview->setColor(m_startingColor);
    preview->add<Image>(assets().texture("color_mask"))->setSize(square);
}

Slider* ColorPicker::addSlider(double maximum, double value)
{
    auto* slider = header()->rightItems()->add<Slider>(SliderRange{.maximum = maximum, .step = 1}, value);
    m_sliderWidth = std::round(Main::STAGE_WIDTH * kSliderShare);
    slider->setWidth(m_sliderWidth);
    // Connected once the slider has its starting value. mix() reads both sliders, so it must not
    // run before the second one exists.
    connect(slider, &Slider::changed, this, &ColorPicker::mix);
    return slider;
}

void ColorPicker::initialize()
{
    Dialog::initialize();
    // On a narrow stage the sliders give way, so that the title shows at its size.
    Header* bar = header();
    // The room left for the title between the two groups of header items, less a gap on either
    // side.
    const double titleRoom = width() - bar->leftItems()->sizeFor({}).width() -
                             bar->rightItems()->sizeFor({}).width() - 2 * Main::GAP;
    const double wanting = bar->titleLabel()->sizeFor({}).width() - titleRoom;
    if (wanting <= 0)
        return;
    // Each of the two sliders gives up half of what is wanting. At a width of 200 with 30 wanting,
    // both shrink to 185; with 200 wanting, the least share stops them at 120.
    const double width = std::max(kLeastSliderShare * m_sliderWidth, std::floor(m_sliderWidth - wanting / 2));
    for (Slider* slider : {m_hue, m_tone})
        slider->setWidth(width);
}

void ColorPicker::mix()
{
    // This has to come first, as the next line dereferences the remembered mix.
    Main::rememberColorMix({m_hue->value(), m_tone->value()});
    m_selectedColor = colorOf(*Main::LAST_COLOR_MIX);
    m_preview->setColor(m_selectedColor);
}

void ColorPicker::complete(Rgb color)
{
    // The signal is sent from within close(). The colour is captured by reference, so this relies
    // on close() running the action before it returns.
    close([&] { emit completed(color); });
}

}  // namespace pictureboard
