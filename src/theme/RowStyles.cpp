#include "theme/RowStyles.h"

#include "data/Main.h"
#include "kit/lists/DefaultItemRenderer.h"
#include "kit/lists/ListBase.h"
#include "theme/Metrics.h"
#include "theme/MyTheme.h"
#include "theme/TextFormats.h"

namespace pictureboard {
namespace {

constexpr Rgb kRowTextColor = 0x515151;
constexpr Rgb kActiveTextColor = 0x157DFB;
constexpr Rgb kLinkColor = 0x1C7EFB;
constexpr double kScrollDecisionTime = 0.1;
constexpr double kFontPictureShareOfStrip = 0.6;  ///< The most of a font strip's height that a picture takes.

/// The formats of a row's text, which changes colour while the row is pressed or selected.
ByState<TextFormat> rowFormats(const TextFormat& up, Weight pressed, Weight selected)
{
    const auto active = [&up](Weight weight) {
        TextFormat format = up;
        format.color = kActiveTextColor;
        format.bold = weight == Weight::Bold;
        return format;
    };
    return {.up = up, .down = active(pressed), .selected = active(selected), .selectedDown = active(pressed)};
}

/// A picture with a text and a description, which wrap at a width, or at the tile's where that is less.
void styleTile(DefaultItemRenderer& tile, double textWidth)
{
    tile.icon()->setSize(QSizeF(Main::SIZE_SYMBOL, Main::SIZE_SYMBOL));
    for (Label* text : {tile.label(), tile.detailLabel()}) {
        text->setWordWrap(true);
        text->setMaxSize({.width = textWidth});
    }
}

void styleUprightTile(DefaultItemRenderer& tile, double textWidth)
{
    styleTile(tile, textWidth);
    tile.setIconPosition(Qt::TopEdge);
    tile.setAlignment(Align::Center);
    tile.setMinSize(QSizeF(8, 12) * Main::GAP);
    tile.setMinTouchSize(QSizeF(10, 10) * Main::GAP);
}

void styleSymbolTile(DefaultItemRenderer& tile)
{
    styleUprightTile(tile, Main::SIZE_SYMBOL * 1.8);
    const auto text =
        interfaceFormat(Main::SMALL_FONT_SIZE, kRowTextColor, Weight::Regular, Qt::AlignHCenter);
    tile.setTextFormats(rowFormats(text, Weight::Bold, Weight::Regular));
    tile.detailLabel()->setFormat(contentFormat(Main::SMALL_VERY_FONT_SIZE, 0x323232, Qt::AlignHCenter));
    tile.setPressDelay(kScrollDecisionTime);
}

void styleFontTile(DefaultItemRenderer& tile)
{
    styleUprightTile(tile, Main::SIZE_SYMBOL + Main::GAP);
    // On a wide and low stage a picture of the full symbol size would leave its label no room in the strip.
    const auto fitStrip = [&tile] {
        double side = Main::SIZE_SYMBOL;
        if (const std::optional<double> strip = tile.owner()->givenSize().height)
            side = std::min(side, kFontPictureShareOfStrip * *strip);
        tile.icon()->setSize(QSizeF(side, side));
    };
    Disposable::connect(tile.owner(), &Control::resized, &tile, fitStrip);
    fitStrip();
    tile.label()->setWordWrap(false);
    const double size = Main::SMALL_VERY_FONT_SIZE;
    const auto text = interfaceFormat(size, VERY_LIGHT_TEXT_COLOR, Weight::Regular, Qt::AlignHCenter);
    tile.setTextFormats(rowFormats(text, Weight::Bold, Weight::Bold));
    tile.detailLabel()->setFormat(contentFormat(size, kWhite, Qt::AlignHCenter));
    tile.setDetailGap(Main::GAP);
    tile.setPadding(Main::GAP / 2);
    tile.setGap(Main::GAP / 2);
}

void styleLinkRow(DefaultItemRenderer& row)
{
    const double gap = Main::GAP / 2;
    styleTile(row, Main::STAGE_WIDTH * 0.8 - Main::SIZE_SYMBOL - 2 * Main::GAP - gap);
    const auto text = interfaceFormat(Main::SMALL_FONT_SIZE, kLinkColor, Weight::Bold);
    row.setTextFormats(rowFormats(text, Weight::Bold, Weight::Bold));
    row.detailLabel()->setFormat(contentFormat(Main::SMALL_FONT_SIZE, kBlack));
    row.setAlignment(Align::Start);
    row.setPadding(symmetricMargins(Main::GAP, gap));
    row.setGap(gap);
}

/// A picture alone, whose size follows from that of its list.
struct PictureStyle {
    const char* name;
    QSizeF (*sizeIn)(QSizeF list);
};

constexpr PictureStyle kPictureStyles[] = {
    {MyTheme::INFO_LIST, [](QSizeF list) { return list; }},
    {MyTheme::BG_IR_LIST, [](QSizeF list) { return QSizeF(list.height() * 4 / 3, list.height()); }},
    {MyTheme::TILE_IR_LIST, [](QSizeF list) { return QSizeF(list.height(), list.height()); }},
};

void stylePictureTile(const PictureStyle& style, DefaultItemRenderer& tile)
{
    const auto followList = [&style, &tile] {
        // A list that measures itself does so by its rows, which therefore cannot ask for its size().
        const Extent list = tile.owner()->givenSize();
        tile.icon()->setSize(style.sizeIn({list.width.value_or(0), list.height.value_or(0)}));
    };
    Disposable::connect(tile.owner(), &Control::resized, &tile, followList);
    followList();
}

/// A line of text over a divider. The lengths are multiples of Main::GAP.
struct TextRowStyle {
    const double& fontSize;
    double verticalPadding;
    double gap;
    double leastFontSize = 0;  ///< Times Main::APP_SCALE.
};

constexpr TextRowStyle kAffirmationRow{Main::MIDDLE_FONT_SIZE, 0.5, 0};
constexpr TextRowStyle kOwnAffirmationRow{Main::MIDDLE_FONT_SIZE, 0.5, 0.5};
/// Its icons keep their size on the smallest stages, and a smaller text beside them is hard to read.
constexpr TextRowStyle kMenuRow{Main::SMALL_VERY_FONT_SIZE, 0.25, 0.5, 15};

void styleTextRow(const SkinAtlas& skins, const TextRowStyle& style, ItemRenderer& row)
{
    row.setSkins({skins.skin("divider")});
    const double fontSize = std::max(style.fontSize, style.leastFontSize * Main::APP_SCALE);
    row.setTextFormats(
        rowFormats(interfaceFormat(fontSize, kRowTextColor), Weight::Regular, Weight::Regular));
    row.label()->setWordWrap(true);
    row.setAlignment(Align::Start);
    row.setPadding(symmetricMargins(0.5, style.verticalPadding) * Main::GAP);
    row.setGap(style.gap * Main::GAP);
    row.setMinSize(QSizeF(12, 2) * Main::GAP);
}

void stylePickerRow(const SkinAtlas& skins, DefaultItemRenderer& row)
{
    row.setSkins({skins.skin("divider")});
    row.setTextFormats(
        {.up = largeUITextFormat(LIGHT_TEXT_COLOR), .down = largeUITextFormat(SELECTED_TEXT_COLOR)});
    row.setSelectionMark(skins.texture("picker-list-item-selected-icon"), skins.textureScale());
    row.setAlignment(Align::Start);
    row.setPadding(scaled({32, 8, 24, 8}));
    row.setGap(scaled(16));
    row.setMinSize(scaled(88, 88));
}

}  // namespace

void addRowRules(StyleSheet& sheet, const SkinAtlas& skins)
{
    using Tile = DefaultItemRenderer;
    sheet.setRule<Tile>(MyTheme::SYMBOL_LIST, styleSymbolTile);
    sheet.setRule<Tile>(MyTheme::FONT_IR_LIST, styleFontTile);
    sheet.setRule<Tile>(MyTheme::ADV_LIST, styleLinkRow);
    sheet.setRule<Tile>(MyTheme::SHARE_LIST, std::bind_front(stylePickerRow, std::cref(skins)));
    for (const PictureStyle& style : kPictureStyles)
        sheet.setRule<Tile>(style.name, std::bind_front(stylePictureTile, std::cref(style)));

    const auto textRow = [&skins](const TextRowStyle& style) {
        return [&skins, &style](ItemRenderer& row) { styleTextRow(skins, style, row); };
    };
    sheet.setRule<Tile>(MyTheme::GLOBAL_AFF_LIST, textRow(kAffirmationRow));
    sheet.setRule<Tile>(MyTheme::MENU_IR_LIST, textRow(kMenuRow));
    sheet.setRule<ItemRenderer>(MyTheme::MYAFF_LIST, textRow(kOwnAffirmationRow));
}

}  // namespace pictureboard
