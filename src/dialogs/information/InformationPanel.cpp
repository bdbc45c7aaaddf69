/*
 * Lays out a carousel of pictures beside a column of buttons, and opens the lists of links behind
 * three of those buttons. The carousel is built first, because the buttons take the width that it
 * leaves. A press goes to showLinks, which fills a list from linkLists() and restores the last
 * selection. A pick in that list goes to follow, which opens the address or, for the tutorial,
 * closes the list and the screen.
 */
#include "dialogs/information/InformationPanel.h"

#include "controls/buttons/TextButton.h"
#include "data/Loc.h"
#include "data/PictureScale.h"
#include "dialogs/information/InformationLinks.h"
#include "kit/ranges/PageIndicator.h"
#include "platform/device/Device.h"
#include "theme/MyTheme.h"

namespace pictureboard {
namespace {

constexpr int kPictureCount = 5;
constexpr double kPictureProportions = 4.0 / 3;
/// On a stage as narrow as the pictures themselves, this is what leaves room for the buttons.
constexpr double kLargestCarouselShare = 0.75;

std::vector<QString> pictureAddresses(QSizeF shown)
{
    std::vector<QString> addresses;
    // The pictures are numbered from 1: with the locale "en", the third is "en/info/3.jpg" before
    // it goes through sharpCopy.
    for (int number = 1; number <= kPictureCount; ++number)
        addresses.push_back(sharpCopy(QString("%1/info/%2.jpg").arg(Main::LOCALE).arg(number), shown));
    return addresses;
}

// The three gaps are the body's padding above and below and the gap over the indicator. On a stage
// of 1024 by 768, with a header of 80, an indicator of 20 and a gap of 16, the room is 620 high.
// That would allow a width of 826, but 0.75 of the stage caps it at 768, so the result is 768 by
// 576.
QSize carouselSize(double indicatorHeight)
{
    const double room = Main::STAGE_HEIGHT - Main::HEADER_HEIGHT - indicatorHeight - 3 * Main::GAP;
    const double width = std::min(room * kPictureProportions, kLargestCarouselShare * Main::STAGE_WIDTH);
    return QSizeF(width, width / kPictureProportions).toSize();
}

}  // namespace

InformationPanel::InformationPanel()
    : Dialog({.colors = Main::COLORS.pink, .title = loc("ADV_MORE_APP"), .slideOutTime = PANEL_PUSH_TIME})
{
    body()->setLayout(Row{Main::GAP, Align::Center, Align::Center});
    body()->setPadding(Main::GAP);
    const double carouselWidth = addCarousel();
    // Three gaps again: the padding on either side and the gap between the columns.
    addButtons(Main::STAGE_WIDTH - carouselWidth - 3 * Main::GAP);
}

QList<LinkItem> InformationPanel::itemsOf(Links links)
{
    if (links == Links::Apps)
        return linkLists().appCollection();
    return links == Links::Web ? linkLists().webCollection() : linkLists().tutCollection();
}

double InformationPanel::addCarousel()
{
    auto* column = body()->add<LayoutGroup>(Column{.gap = Main::GAP, .horizontal = Align::Fill});
    auto* carousel = column->add<List<QString>>(
        Row{}, [](DefaultItemRenderer& page, const QString& address) { page.icon()->setSource(address); });
    auto* indicator = column->add<PageIndicator>(kPictureCount);
    indicator->applyStyle();
    indicator->setGap(0.4 * Main::GAP);

    carousel->setRowStyleName(MyTheme::INFO_LIST);
    carousel->setRecyclesRows(false);
    carousel->setSnapsToPages(true);
    carousel->setScrollBarVisible(false);
    // The size needs the height of the styled indicator, and the addresses below need the size, so
    // this order must stay.
    carousel->setSize(carouselSize(indicator->height()));
    carousel->setItems(pictureAddresses(carousel->size()));
    connect(carousel, &Scroller::pageChanged, indicator, &PageIndicator::setSelectedIndex);
    connect(indicator, &PageIndicator::changed, carousel, &Scroller::scrollToPage);
    return carousel->width();
}

void InformationPanel::addButtons(double width)
{
    auto* column = body()->add<LayoutGroup>(Column{.gap = Main::GAP / 2, .horizontal = Align::Fill});
    column->setWidth(width);
    const auto addButton = [&](const QString& text, const QString& icon, std::function<void()> action) {
        const TextButtonLook look{.icon = icon, .iconPosition = Qt::TopEdge, .fonts = 0.8};
        auto* button = column->add<TextButton>(text, look);
        connect(button, &Button::triggered, this, std::move(action));
        return button;
    };
    auto* rate = addButton(loc("ADV_RATE"), "star", [] { device().openLink(Main::APP_URL); });
    rate->setEnabled(!Main::APP_URL.isEmpty());
    addButton(loc("ADV_WWW"), "btn_web", [this] { showLinks(Links::Web); });
    addButton(loc("ADV_APPS"), "btn_apps", [this] { showLinks(Links::Apps); });
    addButton(loc("ADV_VIDEO"), "btn_video", [this] { showLinks(Links::Videos); });
}

void InformationPanel::showLinks(Links links)
{
    // An empty m_lastLinks differs from any value. Web followed by Apps drops the selection, while
    // Apps twice in a row keeps it.
    if (std::exchange(m_lastLinks, links) != links)
        m_selectedLink = -1;
    InformationLinks* list = showInformationLinks(itemsOf(links));
    list->setSelectedIndex(m_selectedLink);
    // Connected after the selection is restored, so that restoring it cannot follow the link
    // again.
    connect(list, &ListBase::changed, this, [this, list](int index) {
        m_selectedLink = index;
        follow(list->item(index), *list);
    });
    if (links == Links::Apps) {
        // The list is the context, so the connection ends with it.
        connect(&linkLists(), &LinkLists::appCollectionFilled, list,
                [list] { list->setLinks(itemsOf(Links::Apps)); });
    }
}

void InformationPanel::follow(const LinkItem& item, DisplayObject& list)
{
    if (!item.startsTutorial())
        return device().openLink(item.url);
    list.dispose();
    close([this] { emit tutorialRequested(); });
}

}  // namespace pictureboard
