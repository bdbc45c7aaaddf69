/*
 * Runs a web search and shows its results as thumbnails above a large preview. A query goes to
 * ImageSearch, whose results fill the strip; a change of selection there loads the whole picture,
 * and touching the preview closes the dialog with it. m_picture and the preview are set together
 * in showPicture(), so what is emitted is what is on view. A busy screen covers the time of a
 * load, and the load's own context object lets the next pick end it.
 */
#include "browsers/web/SearchPanel.h"

#include "controls/buttons/IconButton.h"
#include "controls/popups/ScreenPreloader.h"
#include "controls/popups/SearchField.h"
#include "controls/popups/Toast.h"
#include "data/FailureWords.h"
#include "data/Loc.h"
#include "platform/ImageLoading.h"

namespace pictureboard {
namespace {

constexpr double kStripShare = 0.2;
constexpr double kHintTime = 5;

}  // namespace

SearchPanel::SearchPanel()
    : Dialog({.colors = Main::COLORS.green, .title = loc("SEARCH")})
{
    addSearchControls();
    body()->setLayout(Column{.gap = Main::GAP, .horizontal = Align::Fill});
    body()->setPadding(Main::GAP);
    addStrip();
    addPreview();

    connect(m_search, &ImageSearch::found, this, &SearchPanel::showResults);
    connect(m_search, &ImageSearch::notified, this,
            [](const QString& text, NotifType type) { showToast(text, type); });
    // The busy screen would otherwise stay up if the panel went away in the middle of a load.
    connect(this, &Disposable::disposing, this, &SearchPanel::removeBusyScreen);
}

void SearchPanel::initialize()
{
    showHintOnce(Hint::Search, loc("START_SEARCH"), kHintTime);
}

void SearchPanel::addSearchControls()
{
    SearchField* field = addSearchField(loc("SEARCH_TEXT"));
    Button* next = addHeaderButton("btn_next");
    // There is no next page until a first search has been made.
    next->setEnabled(false);
    connect(field, &SearchField::searched, this, [this, next](const QString& query) {
        next->setEnabled(true);
        m_search->search(query);
    });
    // The query is read from the field at the tap, not remembered from the last search.
    connect(next, &Button::triggered, this, [this, field] { m_search->searchNextPage(field->query()); });
}

void SearchPanel::addStrip()
{
    m_strip = body()->add<List<SearchItem, PictureTile>>(
        Row{.gap = Main::GAP, .vertical = Align::Fill},
        [](PictureTile& tile, const SearchItem& item) { tile.setSource(item.urlT); });
    m_strip->setHeight(std::trunc(kStripShare * Main::STAGE_HEIGHT));
    m_strip->setRecyclesRows(false);
    // The tiles show `urlT`, while the preview loads `url` of the same item.
    connect(m_strip, &ListBase::changed, this, [this](int index) { loadPicture(m_strip->item(index).url); });
}

void SearchPanel::addPreview()
{
    m_preview = body()->add<ImageLoader>();
    m_preview->setStretch();
    // Starts with the preview hidden, so there is nothing to touch until a picture has come.
    showPicture({});
    connect(m_preview, &DisplayObject::touched, this, [this](const TouchEvent& event) {
        if (event.touchOn(m_preview, TouchPhase::Began))
            close([this] { emit chosen(m_picture); });
    });
}

void SearchPanel::showResults(const QList<SearchItem>& items)
{
    m_strip->setItems({items.begin(), items.end()});
    showPicture({});
    removeBusyScreen();
}

void SearchPanel::loadPicture(const QString& url)
{
    // Disposing of the old context ends its load, so a slow earlier picture cannot replace the one
    // picked last. Each load therefore needs a context of its own.
    if (m_load)
        m_load->dispose();
    m_load = new Disposable(this);
    showPicture({});
    removeBusyScreen();
    m_busy = showBusy(loc("PROCESS"));
    // Neither the preview nor the crop screen shows more pixels than the stage has.
    loadImage(url, m_load, std::bind_front(&SearchPanel::receivePicture, this, url),
              std::max(Main::STAGE_WIDTH, Main::STAGE_HEIGHT));
}

void SearchPanel::receivePicture(const QString& url, const Result<QImage>& picture)
{
    // Comes first because both outcomes, picture and failure, must clear the screen.
    removeBusyScreen();
    if (picture)
        return showPicture(*picture, url);
    // A tile that stayed picked could not be tried again.
    m_strip->setSelectedIndex(-1);
    // One that the site served but that cannot be read would not come on a later try.
    const bool isUnreadable = picture.failure().cause == FailureCause::Unreadable;
    showToast(isUnreadable ? reasonInWords(picture.failure()) : loc("ERROR_IMAGE"), NotifType::Error);
}

void SearchPanel::showPicture(const QImage& picture, const QString& url)
{
    m_picture = picture;
    m_preview->setTexture(picture.isNull() ? Texture() : Texture(picture, url));
    // A null picture also hides the preview, which keeps an empty image from being chosen.
    m_preview->setVisible(!picture.isNull());
}

void SearchPanel::removeBusyScreen()
{
    // Can be called when no busy screen is up, as showResults() and loadPicture() do.
    if (m_busy)
        m_busy->dispose();
}

}  // namespace pictureboard
