/*
 * Browses published symbols and templates page by page. The mode buttons, the sort buttons and the
 * paginator each change one setting of m_list and then call requestList(), which hides the strip
 * until the answer is there. showPage() then passes the page count to the paginator and the items
 * to the strip. Picking a tile closes the dialog with the signal for its kind, while a tap on the
 * star opens a vote and leaves the browser open.
 */
#include "browsers/web/WebTemplatePanel.h"

#include "browsers/web/Paginator.h"
#include "controls/popups/Toast.h"
#include "data/Loc.h"
#include "dialogs/VotePanel.h"
#include "display/assets/AssetStore.h"
#include "kit/BusyIndicator.h"
#include "kit/buttons/RadioGroup.h"
#include "kit/panels/PopUps.h"
#include "services/site/Vote.h"
#include "theme/MyTheme.h"

namespace pictureboard {

WebTemplatePanel::WebTemplatePanel()
    : Dialog({.colors = Main::COLORS.pink})
{
    addModeButton(loc("SYMBOLS"), WebMode::Symbol);
    addModeButton(loc("TEMPLATES"), WebMode::Template);

    body()->setLayout(Column{.gap = Main::GAP, .horizontal = Align::Fill});
    body()->setPadding(Main::GAP);
    body()->add<Label>(loc("WEB_TEMPLATE_TEXT"), MyTheme::SMALL_LABEL);
    addSortButtons();
    addStrip();
    addPaginator();
    // Must come last: it hides the strip and starts the indicator, and its answer fills the
    // paginator.
    requestList();
}

void WebTemplatePanel::addModeButton(const QString& text, WebMode mode)
{
    auto* button = header()->centerItems()->add<Button>(text);
    // Kept with its mode so that requestList() can mark the right button from m_list, whichever
    // control set off the request.
    m_modeButtons.emplace_back(mode, button);
    connect(button, &Button::triggered, this, [this, mode] {
        m_list.setMode(mode);
        requestList();
    });
}

void WebTemplatePanel::addSortButtons()
{
    auto* orders = body()->add<RadioGroup>(QStringList{loc("SORT_DATE"), loc("SORT_RAITING")},
                                           Row{.gap = Main::GAP, .horizontal = Align::Center});
    connect(orders, &RadioGroup::changed, this, [this](int index) {
        // The index follows the order of the labels above: 0 is the date, 1 the rating.
        m_list.setOrder(index == 0 ? WebOrder::Date : WebOrder::Rating);
        requestList();
    });
}

void WebTemplatePanel::addStrip()
{
    // The strip's place, which shows in its middle that a list is on its way while it hides the strip.
    auto* place = body()->add<LayoutGroup>();
    place->setStretch();
    m_strip = place->add<List<WebItem, WebItemRenderer>>(
        Row{.gap = Main::GAP, .vertical = Align::Fill}, [](WebItemRenderer& tile, const WebItem& item) {
            tile.showItem(item.preview, item.title, item.desc);
        });
    place->setAnchors(m_strip, Anchors::fill());
    m_waiting = place->add<BusyIndicator>(assets().texture("loading_w"));
    place->setAnchors(m_waiting, Anchors::center());
    m_strip->setRecyclesRows(false);
    m_strip->setRowSetUp([this](WebItemRenderer& tile) {
        connect(&tile, &TwoTapTile::cornerTapped, this, &WebTemplatePanel::askForVote);
    });
    m_strip->onPicked(this, [this](const WebItem& item) { pick(item); });
}

void WebTemplatePanel::addPaginator()
{
    m_paginator = body()->add<Paginator>();
    connect(m_paginator, &Paginator::changed, this, [this](int page) {
        m_list.setPage(page);
        requestList();
    });
}

void WebTemplatePanel::requestList()
{
    for (const auto& [mode, button] : m_modeButtons)
        button->setSelected(mode == m_list.mode());

    // Until it comes, the strip shows neither the list that it showed before nor nothing.
    showWaiting(true);
    // A failure is told even after the browser has closed. The request before is ended, so this is the
    // latest.
    m_list.request(&popUps(), [panel = Guard(this)](const Result<WebPage>& page) {
        // The panel may be gone by now, so it is checked before each use. With the panel closed, a
        // page is dropped but a failure is still told, except an unreadable answer, which passes
        // without a message.
        if (panel)
            panel->showWaiting(false);
        if (page && panel)
            panel->showPage(*page);
        else if (!page && page.failure().cause != FailureCause::Unreadable)
            showToast(loc("ERROR_SERVER"), NotifType::Error);
    });
}

void WebTemplatePanel::showWaiting(bool waiting)
{
    // Hides the strip without emptying it, so after a failed request the previous items are seen
    // again.
    m_strip->setVisible(!waiting);
    m_waiting->setBusy(waiting);
}

void WebTemplatePanel::showPage(const WebPage& page)
{
    // setPages() emits no changed(), so showing a page does not request it once more.
    m_paginator->setPages(page.pages, page.page);
    m_strip->setItems({page.items.begin(), page.items.end()});
}

void WebTemplatePanel::askForVote(int index)
{
    // A copy, because the strip may get other items while the vote dialog is open; the vote still
    // goes to the item whose star was tapped.
    const WebItem item = m_strip->item(index);
    const QString text = item.mode() == WebMode::Symbol ? loc("VOTE_SYMBOL_TEXT") : loc("VOTE_TEMPLATE_TEXT");
    auto* dialog = popUps().showModal<VotePanel>(text, item.rating);
    connect(dialog, &VotePanel::voted, this, [item](int rating, const QString& review) {
        // The thanks use nothing of this panel, and the call is given the pop-ups instead of it,
        // so they do not depend on the browser staying open.
        sendVote(item, rating, review, &popUps(),
                 [] { showToast(loc("THANKYOU_VOTING"), NotifType::Success); });
    });
}

void WebTemplatePanel::pick(const WebItem& item)
{
    // The sample holds one of two kinds. Symbols are tested for first, and std::get would throw if
    // the rest were anything but a template. The item is borrowed by reference, so the strip must
    // still hold it when the signal is emitted.
    close([&] {
        if (const auto* symbol = std::get_if<WebSymbolSample>(&item.sample))
            emit symbolPicked(*symbol);
        else
            emit templatePicked(std::get<WebTemplateSample>(item.sample));
    });
}

}  // namespace pictureboard
