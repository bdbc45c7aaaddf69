/*
 * Offers two ways to a new picture above a strip of those already stored, and hands the result to
 * the owner by signal. A pick, a chosen photo and a wish to search the web go through close(),
 * which is given the signal to emit. The constructor builds the strip before it asks for the
 * stored pictures, because the answer is written into it. Deletion runs from a tile's signal to
 * the store, and the tile leaves the strip only once the store reports success.
 */
#include "browsers/own/UserSymbolPanel.h"

#include "controls/buttons/TextButton.h"
#include "controls/popups/Toast.h"
#include "crop/PhotoRoad.h"
#include "data/FailureWords.h"
#include "data/Loc.h"
#include "data/stores/OwnSymbols.h"

namespace pictureboard {

UserSymbolPanel::UserSymbolPanel()
    : Dialog({.colors = Main::COLORS.green, .title = loc("USER_SYMBOLS")})
{
    body()->setLayout(Column{.gap = Main::GAP, .horizontal = Align::Fill});
    body()->setPadding(Main::GAP);
    addButtons();
    addStrip();

    // Needs addStrip() to have run, since the answer fills m_symbolList. On failure the strip just
    // stays empty.
    listOwnSymbols(this, [this](const Result<QList<UserSymbolItem>>& symbols) {
        if (symbols)
            m_symbolList->setItems({symbols->begin(), symbols->end()});
    });
}

void UserSymbolPanel::addButtons()
{
    auto* row = body()->add<LayoutGroup>(Row{.gap = Main::GAP, .vertical = Align::Center});
    const auto addButton = [&](const QString& text, const QString& icon, auto action) {
        auto* button = row->add<TextButton>(text, TextButtonLook{.icon = icon, .bold = true});
        button->setStretch();
        connect(button, &Button::triggered, this, action);
    };
    addButton(loc("FROM_CR"), "btn_cameraroll", [this] {
        // The inner lambda borrows the photo by reference, so it has to run before this callback
        // returns.
        choosePhoto(this, OnDismiss::KeepReading,
                    [this](const QImage& photo) { close([&] { emit photoChosen(photo); }); });
    });
    addButton(loc("OR_WEB_SEARCH"), "btn_google", [this] { close([this] { emit searchRequested(); }); });
}

void UserSymbolPanel::addStrip()
{
    m_symbolList = body()->add<List<UserSymbolItem, UserSymbolRenderer>>(
        Row{.gap = Main::GAP, .vertical = Align::Fill},
        [](UserSymbolRenderer& tile, const UserSymbolItem& symbol) { tile.setSource(symbol.url); });
    m_symbolList->setStretch();
    m_symbolList->setRowSetUp([this](UserSymbolRenderer& tile) {
        connect(&tile, &UserSymbolRenderer::deleteTapped, this, &UserSymbolPanel::removeItem);
    });
    m_symbolList->onPicked(this,
                           [this](const UserSymbolItem& symbol) { close([&] { emit closed(symbol.url); }); });
}

void UserSymbolPanel::removeItem(int index)
{
    const UserSymbolItem symbol = m_symbolList->item(index);
    // The uid is captured, not the index, because the strip can change before the answer comes:
    // once tile 1 is gone, the former tile 2 has index 1.
    deleteOwnSymbol(symbol, this, [this, uid = symbol.uid](const Result<>& deleted) {
        if (deleted)
            m_symbolList->removeIf([&](const UserSymbolItem& item) { return item.uid == uid; });
        else
            showToast(failureInWords("FAILED_DELETE", deleted.failure()), NotifType::Error);
    });
}

}  // namespace pictureboard
