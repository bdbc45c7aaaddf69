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
constexpr double kPreviewInset = 2;

Rgb colorOf(ColorMix mix)
{
    return ColorUtil::hsb2hex({.hue = mix.hue, .saturation = mix.tone, .brightness = mix.tone});
}

}  // namespace

ColorPicker::ColorPicker(Rgb color)
    : Dialog({.colors = kPickerColors})
    , m_startingColor(color)
    , m_selectedColor(color)
{
    const ColorMix last = Main::LAST_COLOR_MIX.value_or(ColorMix());
    addPreview();
    m_hue = addSlider(360, last.hue);
    m_tone = addSlider(100, last.tone);
    addSaveButton([this] { complete(m_selectedColor); });

    body()->setLayout(FreeLayout());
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
    m_preview->setColor(Main::LAST_COLOR_MIX ? colorOf(*Main::LAST_COLOR_MIX) : kWhite);
    preview->add<Image>(assets().texture("color_mask"))->setSize(square);
}

Slider* ColorPicker::addSlider(double maximum, double value)
{
    auto* slider = header()->rightItems()->add<Slider>(SliderRange{.maximum = maximum, .step = 1}, value);
    slider->setWidth(Main::STAGE_WIDTH * kSliderShare);
    connect(slider, &Slider::changed, this, &ColorPicker::mix);
    return slider;
}

void ColorPicker::mix()
{
    Main::rememberColorMix({m_hue->value(), m_tone->value()});
    m_selectedColor = colorOf(*Main::LAST_COLOR_MIX);
    m_preview->setColor(m_selectedColor);
}

void ColorPicker::complete(Rgb color)
{
    close([&] { emit completed(color); });
}

}  // namespace pictureboard
