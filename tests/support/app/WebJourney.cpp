/*
 * Runs the application against a test site and drives the web browser, the rating dialog and the
 * picture search through the interface. The constructor prepares the site, and the other methods
 * act on whichever screen is open, so openSearch() comes before search(), and search() before
 * pickResult(). Publishing builds on the save dialog's helpers from SavingJourney.
 */
#include "support/app/WebJourney.h"

#include "browsers/web/SearchPanel.h"
#include "controls/buttons/StarControl.h"
#include "dialogs/VotePanel.h"
#include "kit/text/TextInput.h"

namespace pictureboard {
namespace {

// Sets the flag on the copy before the base class is constructed with it; in the constructor's
// body it would come too late.
Launch withSite(Launch launch)
{
    launch.withSite = true;
    return launch;
}

}  // namespace

WebJourney::WebJourney(int symbolCount, Launch launch)
    : SavingJourney(withSite(std::move(launch)))
{
    settle();
    site->content.addSamples(symbolCount);
    // Forgets what the start itself requested, so that tests count only their own requests.
    site->requests.clear();
}

void WebJourney::publish(const QString& name)
{
    openSaveDialog();
    fillIn(name);
    tapText(loc("SAVE_TMPL"));
    // The toast is tapped away before the dialog beneath it is closed.
    EXPECT_EQ(takeToast(), loc("WND_CONGRAT_PUBLISHED"));
    closeDialog();
}

List<WebItem, WebItemRenderer>& WebJourney::entries() const
{
    return *find<List<WebItem, WebItemRenderer>>();
}

QStringList WebJourney::entryTitles() const
{
    QStringList titles;
    for (const WebItem& item : entries().items())
        titles << item.title;
    return titles;
}

void WebJourney::pickEntry(int index)
{
    entries().scrollToItem(index);
    settle();
    // Keeps the point, not the row, so both taps land on the same spot whatever the first one
    // changes.
    const QPointF tile = centerOnStage(entries().rowAt(index));
    tap(tile);
    tap(tile);
}

void WebJourney::openVote(int index)
{
    const WebItemRenderer* tile = entries().rowAt(index);
    // A title that shows on the tile means that its details are already revealed; another tap
    // would be one too many.
    if (!findText(entries().item(index).title, tile)) {
        tap(tile);
        waitForSlide();
    }
    // From the centre to just inside the upper right corner: a tile of 200 by 160 with a gap of 10
    // gives (90, -70).
    const QPointF toCorner(tile->width() / 2 - Main::GAP, Main::GAP - tile->height() / 2);
    tap(centerOnStage(tile) + toCorner);
    ASSERT_NE(topPopUp<VotePanel>(), nullptr);
}

void WebJourney::vote(int stars, const QString& review)
{
    // Stars count from one and buttons from zero. With 0 stars the rating is left untouched.
    if (stars > 0)
        tap(findAll<Button>(find<StarControl>()).at(stars - 1));
    tap(find<TextInput>());
    type(review);
    tapText("OK");
}

void WebJourney::openSearch()
{
    pick(MenuCommand::OwnSymbols);
    tapText(loc("OR_WEB_SEARCH"));
    ASSERT_NE(topPopUp<SearchPanel>(), nullptr);
}

void WebJourney::search(const QString& query)
{
    find<TextInput>()->setText(query);
    tapIcon("btn_search");
}

void WebJourney::pickResult(int index)
{
    tap(find<ListBase>()->rendererAt(index));
}

ImageLoader* WebJourney::searchPreview() const
{
    const std::vector<ImageLoader*> shown = findAll<ImageLoader>(topPopUp<SearchPanel>()->body());
    // The preview comes after the thumbnails, so when the last picture found belongs to the list,
    // no preview shows yet.
    return shown.empty() || shown.back()->isWithin(find<ListBase>()) ? nullptr : shown.back();
}

}  // namespace pictureboard
