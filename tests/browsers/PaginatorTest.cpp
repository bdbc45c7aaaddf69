/*
 * Taps the arrows and page buttons of a Paginator shown as a modal pop-up, then compares the pages
 * that its changed signal announces and the state of its strip of buttons.
 */
#include "browsers/web/Paginator.h"

#include "kit/panels/PopUps.h"
#include "support/controls/TestScreen.h"

namespace pictureboard {
namespace {

TEST(PaginatorTest, ArrowsLeadToTheirPagesAndStopAtTheEnds)
{
    constexpr int kDisabled = -1;
    const struct {
        int pages, currPage;
        // Pages outside the range are stepped from as they stand, then limited: from 9 of 7,
        // previous announces 8 but next announces 7.
        std::array<int, 4> announced;  ///< By the first, previous, next and last arrow.
    } cases[] = {
        {7, 4, {1, 3, 5, 7}},
        {7, 1, {kDisabled, kDisabled, 2, 7}},
        {7, 7, {1, 6, kDisabled, kDisabled}},
        {1, 1, {kDisabled, kDisabled, 1, 1}},
        {7, 0, {1, 1, 1, 7}},
        {0, 0, {1, 1, kDisabled, kDisabled}},
        {0, 1, {kDisabled, kDisabled, 0, 0}},
        {7, 9, {1, 8, 7, 7}},
    };
    TestScreen screen;
    auto* bar = popUps().showModal<Paginator>();
    QSignalSpy changes(bar, &Paginator::changed);
    for (const auto& [pages, currPage, expected] : cases) {
        bar->setPages(pages, currPage);
        const bool isAPage = 0 < currPage && currPage <= pages;
        EXPECT_EQ(find<ListBase>()->selectedIndex(), isAPage ? currPage - 1 : -1)
            << currPage << " of " << pages;
        std::array<int, 4> announced{};
        for (int arrow = 0; const char* icon : {"btn_first", "btn_back", "btn_next", "btn_last"}) {
            // The previous tap may have moved the bar, so each arrow starts again from the page
            // under test.
            bar->setPages(pages, currPage);
            screen.settle();
            screen.tap(centerOnStage(findIcon(icon)));
            // Taking the signal out empties the spy, so an arrow that announces nothing reads as
            // kDisabled.
            announced.at(arrow++) = changes.isEmpty() ? kDisabled : changes.takeFirst().first().toInt();
        }
        EXPECT_EQ(announced, expected) << "on page " << currPage << " of " << pages;
    }
}

TEST(PaginatorTest, TheLastOfThousandsOfPagesComesIntoViewWhole)
{
    TestScreen screen;
    auto* bar = popUps().showModal<Paginator>();
    bar->setPages(9999, 2);
    screen.settle();
    EXPECT_LT(findAll<PageButton>().size(), 20);

    screen.tap(findIcon("btn_last"));
    screen.advance(0.6);
    auto* strip = find<ListBase>();
    EXPECT_NEAR(strip->scrollPosition(), strip->maxScrollPosition(), 1);

    screen.tap(findText("9998"));
    EXPECT_EQ(bar->currPage(), 9998);
    // Indexes count from 0, so 9998 is the button of page 9999, which must lose its selection.
    EXPECT_FALSE(strip->rendererAt(9998)->isSelected());
}

}  // namespace
}  // namespace pictureboard
