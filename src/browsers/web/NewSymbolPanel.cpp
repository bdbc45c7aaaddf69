/*
 * Stacks the title, picture and description of one symbol above two buttons and, if the list of
 * apps has an entry, a randomly chosen banner. The constructor adds the parts in the order in
 * which the column shows them, each as wide as lineWidth(). The picture and the first button both
 * lead to accept(), while the second button asks for more; either way the signal is emitted
 * through close(). Touching the banner opens a link and leaves the dialog open.
 */
#include "browsers/web/NewSymbolPanel.h"

#include "browsers/web/AppBanner.h"
#include "controls/buttons/TextButton.h"
#include "data/Loc.h"
#include "display/assets/AssetStore.h"
#include "display/time/Random.h"
#include "platform/device/Device.h"
#include "services/LinkLists.h"
#include "theme/Metrics.h"
#include "theme/MyTheme.h"

namespace pictureboard {
namespace {

constexpr double kShareOfWidth = 0.9;
/// Of the height. A longer text shrinks, so that the picture always has room.
constexpr double kLargestTextShare = 0.12;

}  // namespace

NewSymbolPanel::NewSymbolPanel(const DailySymbol& daily)
    : Dialog({.colors = Main::COLORS.green, .title = loc("NEW_SYMBOL_PANEL_TITLE"), .share = {0.75, 0.8}})
{
    body()->setLayout(Column{.gap = Main::GAP / 2, .horizontal = Align::Center});
    body()->setPadding(Main::GAP);
    addText(daily.title, MyTheme::MIDDLE_LABEL);
    addPicture(daily.picture);
    addText(daily.symbol.desc, MyTheme::SMALL_LABEL);
    addButtons();
    addPromotion();
}

double NewSymbolPanel::lineWidth() const
{
    // Cuts to a whole number: a dialog 905 wide gives 814.5, so 814. It is read while the
    // constructor runs, so the dialog must have its width by then.
    return std::trunc(kShareOfWidth * width());
}

void NewSymbolPanel::addText(const QString& text, const QString& styleName)
{
    auto* label = body()->add<Label>(text, styleName);
    label->setWidth(lineWidth());
    // In a dialog 600 high, a text gets at most 72.
    label->setMaxSize({.height = std::trunc(kLargestTextShare * height())});
}

void NewSymbolPanel::addPicture(const QString& address)
{
    auto* picture = body()->add<ImageLoader>(address);
    picture->setPlaceholder(assets().texture("w_loading"));
    picture->setWidth(lineWidth());
    // The one part of the column that stretches, so it takes the height that the others leave.
    picture->setStretch();
    frameFailure(*picture);
    connect(picture, &DisplayObject::touched, this, [this, picture](const TouchEvent& event) {
        // Reacts to the start of the touch, without waiting for the release.
        if (event.touchOn(picture, TouchPhase::Began))
            accept();
    });
}

void NewSymbolPanel::addButtons()
{
    auto* row = body()->add<LayoutGroup>(Row{.gap = 2 * Main::GAP, .vertical = Align::Fill});
    row->setWidth(lineWidth());
    const auto addButton = [&](const QString& text, const QString& icon, auto action) {
        auto* button = row->add<TextButton>(text, TextButtonLook{.icon = icon, .bold = true});
        button->setStretch();
        connect(button, &Button::triggered, this, action);
    };
    addButton(loc("ADD_TO_BOARD"), "btn_add", &NewSymbolPanel::accept);
    addButton(loc("MORE_USERS_CONTENT"), "btn_globe_big",
              [this] { close([this] { emit moreRequested(); }); });
}

void NewSymbolPanel::addPromotion()
{
    const QList<LinkItem>& apps = linkLists().appCollection();
    // Has to come before the random choice, which needs at least one entry to choose from.
    if (apps.isEmpty())
        return;
    const LinkItem& app = apps[randomIndex(int(apps.size()))];
    auto* banner = body()->add<AppBanner>(app.name, app.desc, app.icon);
    banner->setWidth(lineWidth());
    // The link is copied into the handler, which runs long after the local reference to the app is
    // gone.
    connect(banner, &DisplayObject::touched, this, [banner, link = app.url](const TouchEvent& event) {
        if (event.touchOn(banner, TouchPhase::Began))
            device().openLink(link);
    });
}

void NewSymbolPanel::accept()
{
    close([this] { emit accepted(); });
}

}  // namespace pictureboard
