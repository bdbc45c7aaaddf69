/*
 * Shows page numbers in a scrolling strip between two pairs of arrows. A tap on an arrow or a
 * number ends in choose(), which marks the page and emits changed(); the owner then fetches that
 * page and reports back through setPages(). The number of pages is not stored apart from the
 * strip: it is the strip's item count.
 */
#include "browsers/web/Paginator.h"

#include "controls/buttons/IconButton.h"
#include "data/Main.h"
#include "theme/Metrics.h"
#include "theme/MyTheme.h"

#include <numeric>

namespace pictureboard {
namespace {

constexpr double kStripShare = 0.65;
constexpr double kScrollTime = 0.5;
constexpr QSizeF kButtonMargins{44, 18};
constexpr QSizeF kDigitPerFontSize{0.65, 1.45};

Row centeredRow(Align vertical)
{
    return {.gap = 0.1 * Main::GAP, .horizontal = Align::Center, .vertical = vertical};
}

/// One size for all, so that the strip knows its length without building thousands of buttons.
QSizeF buttonSize(int pages)
{
    // Sized for the last page, which has the most digits. At a font size of 20 a digit takes 13 by
    // 29, so 120 pages need 39 by 29 before the margins are added.
    const QSizeF digit = kDigitPerFontSize * Main::SMALL_FONT_SIZE;
    const QSizeF number(digit.width() * QString::number(pages).size(), digit.height());
    return (number + scaled(kButtonMargins.width(), kButtonMargins.height())).toSize();
}

}  // namespace

Paginator::Paginator()
    : LayoutGroup(centeredRow(Align::Center))
{
    m_backArrows << addArrow("btn_first", [] { return 1; });
    m_backArrows << addArrow("btn_back", [this] { return std::max(m_currPage - 1, 1); });
    addStrip();
    m_forwardArrows << addArrow("btn_next", [this] { return std::min(m_currPage + 1, pages()); });
    m_forwardArrows << addArrow("btn_last", [this] { return pages(); });
}

void Paginator::setPages(int pages, int currPage)
{
    // With the same count the buttons are kept and only the selection moves. Otherwise the numbers
    // 1 to `pages` are built anew, and the scroll position is saved before and put back after.
    // `pages` must not be negative.
    if (pages != m_strip->count()) {
        const double position = m_strip->scrollPosition();
        std::vector<int> numbers(pages);
        std::iota(numbers.begin(), numbers.end(), 1);
        m_strip->setRowLength(buttonSize(pages).width());
        m_strip->setItems(std::move(numbers));
        m_strip->scrollTo(position);
    }
    setCurrPage(currPage);
}

// `target` is called at each tap, not here, because the current page and the page count change
// later. The page is chosen first, since scrolling goes by the strip's selection.
Button* Paginator::addArrow(const QString& iconName, std::function<int()> target)
{
    auto* arrow = add<IconButton>(iconName);
    connect(arrow, &Button::triggered, this, [this, target = std::move(target)] {
        choose(target());
        scrollToCurrPage();
    });
    return arrow;
}

void Paginator::addStrip()
{
    m_strip = add<List<int, PageButton>>(centeredRow(Align::Fill), [](PageButton& button, int page) {
        button.setText(QString::number(page));
    });
    m_strip->setRowStyleName(MyTheme::PAGE_BUTTON);
    m_strip->setScrollBarVisible(false);
    // The height does not depend on the number of digits, so any page count would do here.
    m_strip->setSize({std::trunc(kStripShare * Main::STAGE_WIDTH), buttonSize(1).height()});
    m_strip->onPicked(this, [this](int page) { choose(page); });
}

void Paginator::scrollToCurrPage()
{
    const int index = m_strip->selectedIndex();
    if (index < 0)
        return;
    // Index 49 of 100 pages scrolls to 49/100 of the way, and the last one, index 99, only to
    // 99/100.
    m_strip->scrollTo(m_strip->maxScrollPosition() * index / pages(), kScrollTime);
    // That share of a long strip stops short of the last button.
    m_strip->scrollToItem(index, kScrollTime);
}

// Emits no changed() itself, so setPages() can show an answer without asking for another page.
void Paginator::setCurrPage(int page)
{
    m_currPage = page;
    // Pages count from 1 and rows from 0: page 7 selects row 6.
    m_strip->setSelectedIndex(page - 1);
    for (Button* arrow : m_backArrows)
        arrow->setEnabled(page != 1);
    for (Button* arrow : m_forwardArrows)
        arrow->setEnabled(page == 1 || page != pages());
}

void Paginator::choose(int page)
{
    setCurrPage(page);
    emit changed(page);
}

}  // namespace pictureboard
