/*
 * Fills the dialog with a row of buttons and, under it, two strips of built-in backgrounds.
 * Whatever is picked, a colour or a tile, becomes a background value and goes through choose(),
 * which closes the dialog and reports it. The photo button closes it with a signal of its own,
 * since no value exists yet. The strips share one builder and differ only in their Strip.
 */
#include "dialogs/BackgroundPanel.h"

#include "controls/buttons/TextButton.h"
#include "controls/color/ColorControl.h"
#include "data/Loc.h"
#include "data/records/BackgroundValue.h"
#include "kit/lists/List.h"
#include "theme/MyTheme.h"

namespace pictureboard {

/// A row of the built-in backgrounds of one kind, which are numbered from 1.
struct BackgroundPanel::Strip {
    // One more than the highest number: 41 gives the values for 1 to 40.
    int pastLast;
    QString (*valueOf)(int number);
    QString (*previewOf)(const QString& value, QSizeF shown);
    const char* tileStyle;
};

BackgroundPanel::BackgroundPanel(Rgb color)
    : Dialog({.colors = Main::COLORS.green, .title = loc("BG")})
{
    body()->setLayout(Column{.gap = Main::GAP, .horizontal = Align::Fill});
    body()->setPadding(Main::GAP);
    // addButtons() runs within this sum, so the buttons are added before the strips and stand on
    // top. The four gaps are the padding above and below and the two spaces between the three
    // rows.
    const double room = Main::STAGE_HEIGHT - Main::HEADER_HEIGHT - addButtons(color) - 4 * Main::GAP;
    const QSizeF size(Main::STAGE_WIDTH - 2 * Main::GAP, std::floor(room / 2));
    addStrip({Main::MAX_BACKGROUND, pictureBackground, backgroundThumbnail, MyTheme::BG_IR_LIST}, size);
    addStrip({Main::MAX_PATTERNS, tileBackground, backgroundThumbnail, MyTheme::TILE_IR_LIST}, size);
}

double BackgroundPanel::addButtons(Rgb color)
{
    auto* row = body()->add<LayoutGroup>(Row{Main::GAP, Align::Center, Align::Center});
    auto* photo =
        row->add<TextButton>(loc("SELECT_BG"), TextButtonLook{.icon = "btn_cameraroll", .bold = true});
    photo->setWidth(0.4 * Main::STAGE_WIDTH);
    connect(photo, &Button::triggered, this, [this] { close([this] { emit photoRequested(); }); });

    auto* pair = row->add<LayoutGroup>(Row{.gap = Main::GAP / 2, .vertical = Align::Center});
    auto* swatch = pair->add<ColorControl>();
    swatch->setColor(color);
    swatch->setPickerTitle(loc("COLOR_OF_BG"));
    connect(swatch, &ColorControl::completed, this, [this](Rgb picked) { choose(colorBackground(picked)); });
    auto* caption = pair->add<TextButton>(loc("COLOR_BG"), TextButtonLook{.bold = true});
    caption->setWidth(0.3 * Main::STAGE_WIDTH);
    caption->setAlignment(Align::Start);
    // The caption opens the picker of the swatch beside it, so a colour picked either way arrives
    // through the swatch's completed signal.
    connect(caption, &Button::triggered, swatch, &ColorControl::showPicker);
    return row->height();
}

void BackgroundPanel::addStrip(const Strip& strip, QSizeF size)
{
    std::vector<QString> values;
    for (int number = 1; number < strip.pastLast; ++number)
        values.push_back(strip.valueOf(number));

    // The tiles are as tall as their list.
    const auto showPreview = [strip, size](DefaultItemRenderer& tile, const QString& value) {
        // The renderer works on its own copies of the strip and the size, because the Strip passed
        // in is a temporary of the constructor and tiles may be drawn after that is gone.
        tile.icon()->setSource(strip.previewOf(value, {0, size.height()}));
    };
    auto* list = body()->add<List<QString>>(Row{.gap = Main::GAP / 4}, showPreview);
    list->setStyleName(MyTheme::BG_LIST);
    list->setRowStyleName(strip.tileStyle);
    list->setSize(size);  // The tiles take theirs from it, so it cannot follow from them.
    list->setItems(std::move(values));
    list->onPicked(this, [this](const QString& value) { choose(value); });
}

void BackgroundPanel::choose(const QString& value)
{
    close([&] { emit chosen(value); });
}

}  // namespace pictureboard
