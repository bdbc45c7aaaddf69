/*
 * Keeps one TextFormat in m_format and shows it in a strip of fonts and a row of controls. A
 * user's change runs through change, which alters one field of a copy, passes it to setFormat and
 * emits changed. setFormat applies the font rules and writes the result back to all the controls,
 * so that they stay in step with m_format. It does not emit changed itself, so loading a format
 * does not count as an edit.
 */
#include "dialogs/text/TextFormatControls.h"

#include "controls/color/ColorControl.h"
#include "controls/color/ColorUtil.h"
#include "data/Loc.h"
#include "data/Main.h"
#include "dialogs/text/FontRules.h"
#include "display/assets/AssetStore.h"
#include "kit/buttons/Check.h"
#include "kit/lists/List.h"
#include "kit/ranges/Slider.h"
#include "theme/MyTheme.h"

namespace pictureboard {
namespace {

constexpr double kStripShareOfHeight = 0.3;
constexpr double kSliderShareOfWidth = 0.5;
constexpr double kScrollToFontTime = 0.1;

SliderRange fontSizes()
{
    return {.minimum = Main::SMALL_FONT_SIZE, .maximum = 2 * Main::BIG_FONT_SIZE, .step = 1};
}

void showFont(DefaultItemRenderer& tile, const QString& font)
{
    tile.setIcon(assets().texture("font_" + font, QSizeF(Main::SIZE_SYMBOL, Main::SIZE_SYMBOL)));
    tile.setText(isSystemFont(font) ? loc("SYSTEM_FONT") : loc("WITHOUT_PREVIEW"));
}

}  // namespace

TextFormatControls::TextFormatControls()
    : LayoutGroup(Column{.gap = Main::GAP, .horizontal = Align::Fill})
{
    addFontStrip();
    addSettingsRow();
}

void TextFormatControls::setFormat(const TextFormat& format)
{
    // The rules can touch more than the field that changed: a bold red text that is given the font
    // at index 4 becomes white and loses its bold. The old values are not kept, so a return to a
    // system font does not bring them back.
    m_format = withFontRules(format);
    // With a BIG_FONT_SIZE of 40, a size of 100 becomes 80.
    m_format.size = std::clamp(format.size, fontSizes().minimum, fontSizes().maximum);

    m_fonts->setSelectedIndex(fontIndex(m_format.font));
    m_fonts->scrollToItem(m_fonts->selectedIndex(), kScrollToFontTime);
    m_size->setValue(m_format.size);
    m_color->setColor(m_format.color, ColorUtil::shownColor(m_format));
    m_bold->setSelected(m_format.bold);
    m_italic->setSelected(m_format.italic);
    for (Check* check : {m_bold, m_italic})
        check->setEnabled(isSystemFont(m_format.font));
}

// T is deduced from both arguments, so the value must have exactly the field's type. The signal is
// sent even when the font rules undo the change.
template <typename T>
void TextFormatControls::change(T TextFormat::*field, const T& value)
{
    TextFormat wanted = m_format;
    wanted.*field = value;
    setFormat(wanted);
    emit changed();
}

void TextFormatControls::addFontStrip()
{
    auto* strip = add<List<QString>>(Row{.gap = Main::GAP, .vertical = Align::Fill}, showFont);
    strip->setStyleName(MyTheme::FONT_LIST);
    strip->setHeight(std::round(kStripShareOfHeight * (Main::STAGE_HEIGHT - 2 * Main::GAP)));
    strip->setRowStyleName(MyTheme::FONT_IR_LIST);
    strip->setRowLength(std::round(Main::SIZE_SYMBOL + 2 * Main::GAP));
    // The strip keeps the order of Main::FONTS, which is why setFormat can use fontIndex as the
    // index of a tile.
    strip->setItems({Main::FONTS.cbegin(), Main::FONTS.cend()});
    strip->onPicked(this, [this](const QString& font) { change(&TextFormat::font, font); });
    m_fonts = strip;
}

void TextFormatControls::addSettingsRow()
{
    auto* row = add<LayoutGroup>(Row{2 * Main::GAP, Align::Center, Align::Center});
    m_size = row->add<Slider>(fontSizes());
    m_size->setWidth(kSliderShareOfWidth * Main::STAGE_WIDTH);
    m_color = row->add<ColorControl>(ColorControl::Size::Natural);
    m_color->setPickerTitle(loc("COLOR_OF_TEXT"));
    m_bold = row->add<Check>("Bold");
    m_italic = row->add<Check>("Italic");

    connect(m_size, &Slider::released, this, [this] { change(&TextFormat::size, m_size->value()); });
    connect(m_color, &ColorControl::completed, this,
            [this](Rgb color) { change(&TextFormat::color, color); });
    connect(m_bold, &Button::triggered, this, [this] { change(&TextFormat::bold, m_bold->isSelected()); });
    connect(m_italic, &Button::triggered, this,
            [this] { change(&TextFormat::italic, m_italic->isSelected()); });
}

}  // namespace pictureboard
