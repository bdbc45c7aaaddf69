#include "Boxes.h"
#include "kit/layout/LayoutGroup.h"
#include "kit/lists/List.h"
#include "kit/ranges/Slider.h"
#include "kit/scrolling/ScrollContainer.h"
#include "support/display/TestStage.h"

namespace pictureboard {
namespace {

class Scrolling : public testing::Test, public TestStage {
protected:
    /// A list 400 high whose items are the heights of their rows.
    List<int>* addList(std::vector<int> heights)
    {
        auto* list = addAt<List<int>>(stage(), {0, 0, 200, 400}, Column{.horizontal = Align::Fill},
                                      [](auto& row, int height) { row.setHeight(height); });
        list->setItems(std::move(heights));
        QObject::connect(list, &ListBase::picked, [this](int index) { picks.push_back(index); });
        settle();
        return list;
    }

    void comeToRest()
    {
        ASSERT_TRUE(advanceUntil([] { return !frameClock().isAnimating(); }));
    }

    std::vector<int> picks;
};

TEST_F(Scrolling, AThrowFliesOnAndNeitherItNorTheCatchPicks)
{
    auto* list = addList(std::vector(500, 50));
    drag({100, 350}, {100, 100}, 0.1);
    const double released = list->scrollPosition();
    advance(0.2);
    EXPECT_GT(list->scrollPosition(), released + 200);

    tap({100, 200});
    const double caught = list->scrollPosition();
    advance(1);
    EXPECT_EQ(list->scrollPosition(), caught);
    EXPECT_THAT(picks, testing::IsEmpty());

    press({100, 200});
    move({102, 203});
    release();
    EXPECT_THAT(picks, testing::ElementsAre(static_cast<int>((std::round(caught) + 200) / 50)));
    EXPECT_LE(list->findChildren<ItemRenderer*>().size(), 10);
}

TEST_F(Scrolling, ATouchOnAListThatMovesByItselfStopsItAndPicksNothing)
{
    struct Case {
        const char* how;
        std::function<void(List<int>&)> setOff;
    };
    const std::vector<Case> cases{
        {"gliding to a place", [](List<int>& list) { list.scrollTo(2000, 2); }},
        {"springing back",
         [this](List<int>&) {
             drag({100, 50}, {100, 350}, 2);
         }},
        {"coasting slowly",
         [this](List<int>&) {
             drag({100, 300}, {100, 285}, 0.2);
         }},
    };
    for (const Case& moving : cases) {
        SCOPED_TRACE(moving.how);
        auto* list = addList(std::vector(500, 50));
        picks.clear();
        moving.setOff(*list);
        advance(0.1);
        ASSERT_TRUE(frameClock().isAnimating());

        tap({100, 200});
        const double caught = list->scrollPosition();
        EXPECT_THAT(picks, testing::IsEmpty());
        comeToRest();
        EXPECT_NEAR(list->scrollPosition(), std::clamp(caught, 0.0, list->maxScrollPosition()), 0.5);

        tap({100, 225});
        EXPECT_EQ(picks.size(), 1U);
        list->dispose();
        settle();
    }
}

TEST_F(Scrolling, AListThatMovesUnderAHeldFingerPicksNothingAndAPickMayScrollIt)
{
    for (const double seconds : {0.0, 0.5}) {
        SCOPED_TRACE(seconds);
        auto* list = addList(std::vector(500, 50));
        picks.clear();
        press({100, 225});
        list->scrollTo(20, seconds);
        advance(0.2);
        release();
        EXPECT_THAT(picks, testing::IsEmpty());
        comeToRest();

        // What picks may scroll the list at once, or over a while.
        const QMetaObject::Connection scrolling =
            QObject::connect(list, &ListBase::picked, [list, seconds] { list->scrollTo(1000, seconds); });
        tap({100, 225});
        comeToRest();
        EXPECT_EQ(picks.size(), 1U);
        EXPECT_EQ(list->scrollPosition(), 1000);
        QObject::disconnect(scrolling);
        list->dispose();
        settle();
    }
}

TEST_F(Scrolling, ATouchHeardOnlyAfterTheFrameInWhichAThrowRanOutStillCatchesIt)
{
    auto* list = addList(std::vector(500, 50));
    drag({100, 350}, {100, 100}, 0.1);
    advance(0.1);
    ASSERT_TRUE(frameClock().isAnimating());

    // The next frame takes long enough for the throw to run out; a tap made early in it waits behind it.
    constexpr double kSlowFrame = 3;
    wallClock().advance(kSlowFrame);
    frameClock().advance(kSlowFrame);
    settle();
    ASSERT_FALSE(list->isScrolling());
    const double stopped = list->scrollPosition();
    const auto tapMadeAgo = [this](QPointF point, double lag) {
        const std::array reports{TouchReport{0, TouchPhase::Began, point, lag},
                                 TouchReport{0, TouchPhase::Ended, point, lag}};
        for (const TouchReport& report : reports)
            stage().touches().process({&report, 1});
        settle();
    };
    tapMadeAgo({100, 200}, kSlowFrame - 1);
    EXPECT_THAT(picks, testing::IsEmpty());
    comeToRest();
    EXPECT_EQ(list->scrollPosition(), stopped);

    tapMadeAgo({100, 200}, 0);
    EXPECT_EQ(picks.size(), 1U);
}

TEST_F(Scrolling, AFingerThatRestsThrowsNothing)
{
    auto* list = addList(std::vector(50, 50));
    press({100, 350});
    move({100, 150});
    advance(0.3);
    release();
    comeToRest();
    EXPECT_EQ(list->scrollPosition(), 200);
}

TEST_F(Scrolling, EdgesResistAndSpringBack)
{
    auto* list = addList(std::vector(12, 50));
    drag({100, 50}, {100, 350});
    EXPECT_THAT(list->scrollPosition(), testing::AllOf(testing::Lt(-50), testing::Gt(-160)));
    comeToRest();
    EXPECT_EQ(list->scrollPosition(), 0);

    drag({100, 350}, {100, 200}, 0.05);
    EXPECT_TRUE(advanceUntil([&] { return list->scrollPosition() > 200; }));
    comeToRest();
    EXPECT_EQ(list->scrollPosition(), 200);
}

TEST_F(Scrolling, PagesSnapByDistanceOrFlick)
{
    auto* list = addList(std::vector(5, 400));
    list->setSnapsToPages(true);
    EXPECT_EQ(list->pageCount(), 5);
    const auto positionAfter = [&](double distance, double seconds) {
        drag({100, 380}, {100, 380 - distance}, seconds);
        comeToRest();
        return list->scrollPosition();
    };
    EXPECT_EQ(positionAfter(100, 2), 0);
    EXPECT_EQ(positionAfter(250, 3), 400);
    EXPECT_EQ(positionAfter(60, 0.05), 800);
    EXPECT_EQ(positionAfter(-60, 0.05), 400);
    turnWheel({100, 100}, -1);
    comeToRest();
    EXPECT_EQ(list->page(), 2);
}

TEST_F(Scrolling, RowsOfUnknownHeightsStayUnderTheFinger)
{
    constexpr int kRows = 100;
    std::vector<int> heights;
    heights.reserve(kRows);
    for (int index = 0; index < kRows; ++index)
        heights.push_back(30 + index * 37 % 90);
    auto* list = addList(heights);
    list->scrollToItem(60);
    settle();
    ASSERT_TRUE(list->rowAt(60));
    EXPECT_NEAR(centerOnStage(list->rowAt(60)).y(), 200, 1);

    press({100, 10});
    for (int step = 1; step <= 9; ++step) {
        move({100, 10.0 + 20 * step});
        EXPECT_NEAR(centerOnStage(list->rowAt(60)).y(), 200 + 20 * step, 1);
    }
    release();

    list->scrollToItem(99);
    settle();
    EXPECT_EQ(list->rowAt(99)->boundsIn(list).bottom(), 400);
}

TEST_F(Scrolling, ALongListOfMixedRowsOpensAndReachesItsEndAtOnce)
{
    constexpr int kRows = 100'000;
    // Rows that each worked out where they start from the first would take many seconds.
    constexpr auto kQuickly = std::chrono::seconds(5);
    std::vector<int> heights;
    heights.reserve(kRows);
    for (int index = 0; index < kRows; ++index)
        heights.push_back(30 + index * 37 % 90);

    const auto began = std::chrono::steady_clock::now();
    // Measured by the column, as a list in a dialog is.
    auto* column = addAt<LayoutGroup>(stage(), {0, 0, 200, 400}, Column{.horizontal = Align::Fill});
    auto* list = column->add<List<int>>(Column{.horizontal = Align::Fill},
                                        [](auto& row, int height) { row.setHeight(height); });
    list->setStretch();
    list->setItems(heights);
    settle();
    list->scrollToItem(kRows - 1);
    settle();
    EXPECT_LT(std::chrono::steady_clock::now() - began, kQuickly);
    ASSERT_TRUE(list->rowAt(kRows - 1));
    EXPECT_EQ(list->rowAt(kRows - 1)->boundsIn(list).bottom(), 400);
    EXPECT_EQ(list->rowAt(kRows - 1)->height(), heights.back());
}

/// As wide as it is high, as a picture is; of a size of its own where nothing sets its height.
class SquareRow : public ItemRenderer {
protected:
    QSizeF measure(const Extent& room) const override
    {
        constexpr double kNaturalSide = 500;
        const double side = room.height.value_or(kNaturalSide);
        return {side, side};
    }
};

TEST_F(Scrolling, AStripThatIsMeasuredInAnotherRoomKeepsItsRows)
{
    // The column measures the strip as high as it likes, and then stretches it to its own height.
    auto* column = addAt<LayoutGroup>(stage(), {0, 0, 700, 200}, Column{.horizontal = Align::Fill});
    int binds = 0;
    auto* strip =
        column->add<List<int, SquareRow>>(Row{.vertical = Align::Fill}, [&](SquareRow&, int) { ++binds; });
    strip->setStretch();
    strip->setItems(std::vector(8, 0));
    settle();
    ASSERT_EQ(strip->rowAt(3)->width(), 200);
    const int bound = binds;

    // As a picture that arrives does. Rows bound afresh would load their pictures again, and arrive again.
    strip->rowAt(0)->invalidate();
    settle();
    EXPECT_EQ(binds, bound);
    EXPECT_EQ(strip->rowAt(3)->x(), 600);
}

/// Rows that never agree on their lengths: each measure of the first row flips whether the others are short
/// or long, and every measure makes the others measure again. So the rows in view are one more or one fewer
/// with every pass, and never the same twice running. Past so many measures they agree, so that a list that
/// does not give up ends too.
class RestlessRow : public ItemRenderer {
public:
    static constexpr int kGivingUp = 100'000;
    static inline int measures = 0;
    static inline bool othersShort = false;

protected:
    QSizeF measure(const Extent& room) const override
    {
        if (++measures < kGivingUp) {
            othersShort = index() == 0 ? !othersShort : othersShort;
            for (auto* other : parentContainer()->findChildren<RestlessRow*>(Qt::FindDirectChildrenOnly)) {
                if (other != this)
                    other->invalidate();
            }
        }
        return {room.width.value_or(0), index() != 0 && othersShort ? 5.0 : 390.0};
    }
};

TEST_F(Scrolling, AListWhoseRowsNeverAgreeStopsMeasuringThemAfterSoManyPassesAndShowsTheLastOnes)
{
    auto* list = addAt<List<int, RestlessRow>>(stage(), {0, 0, 200, 400}, Column{.horizontal = Align::Fill},
                                               [](RestlessRow&, int) {});
    list->setItems(std::vector(10, 0));
    RestlessRow::measures = 0;
    settle();
    // The frame ends long before the rows agree: each time it is laid out, the list measures the rows in view
    // in so many passes and then stops.
    EXPECT_LT(RestlessRow::measures, RestlessRow::kGivingUp / 10);
    // What shows are the rows of the last pass, one after the other from the top, and no others.
    const std::vector<ItemRenderer*> shown = [&] {
        std::vector<ItemRenderer*> rows;
        for (int index = 0; index < list->count(); ++index) {
            if (list->rowAt(index) && list->rowAt(index)->isVisible())
                rows.push_back(list->rowAt(index));
        }
        return rows;
    }();
    ASSERT_THAT(shown.size(), testing::AllOf(testing::Ge(2U), testing::Le(3U)));
    for (size_t each = 1; each < shown.size(); ++each)
        EXPECT_EQ(shown[each]->y(), shown[each - 1]->boundsIn(list).bottom());
}

TEST_F(Scrolling, ReadingTheSizeOfAListBindsNoRowsAndItsRowsSizeItOnceLaidOut)
{
    // Measured by the column, and no longer than its rows.
    auto* column = addAt<LayoutGroup>(stage(), {0, 0, 200, 400}, Column{.horizontal = Align::Fill});
    int binds = 0;
    auto* list = column->add<List<int>>(Column{.horizontal = Align::Fill}, [&](auto& row, int height) {
        ++binds;
        row.setHeight(height);
    });
    list->setItems({30, 40, 50});

    // Rows bound here would run the application's binding from inside a read.
    (void)list->size();
    (void)column->size();
    EXPECT_EQ(binds, 0);

    settle();
    EXPECT_EQ(list->height(), 120);
    EXPECT_EQ(list->rowAt(2)->boundsIn(list).bottom(), 120);
}

TEST_F(Scrolling, SelectionBelongsToTheItemAndEndsWithIt)
{
    auto* list = addList(std::vector(100, 50));
    tap(list->rowAt(2));
    list->scrollTo(1000);
    settle();
    for (int index = 20; index < 28; ++index)
        EXPECT_FALSE(list->rowAt(index)->isSelected());
    list->scrollToItem(2, 0.2);
    comeToRest();
    EXPECT_TRUE(list->rowAt(2)->isSelected());

    press({100, 20});
    list->setItems({50, 50});
    release();
    EXPECT_EQ(list->selectedIndex(), -1);
    EXPECT_EQ(list->maxScrollPosition(), 0);
    EXPECT_THAT(picks, testing::ElementsAre(2));
}

TEST_F(Scrolling, EachDragGoesToTheOneControlThatItSuits)
{
    auto* page = addAt<ScrollContainer>(stage(), {0, 0, 300, 300}, Column{.horizontal = Align::Fill});
    auto* strip = page->content()->add<ScrollContainer>(Row{});
    auto* slider = addBox<Slider>(*strip->content(), {100, 200});
    addBox(*strip->content(), {900, 200});
    addBox(*page->content(), {300, 900});
    const auto moved = [&] {
        return std::vector{slider->value() > 0, strip->scrollPosition() > 0, page->scrollPosition() > 0};
    };

    drag({90, 100}, {20, 60});
    EXPECT_EQ(moved(), (std::vector{true, false, false}));
    drag({280, 150}, {120, 50});
    EXPECT_EQ(moved(), (std::vector{true, true, false}));
    strip->scrollTo(0);
    drag({280, 150}, {220, 20});
    EXPECT_EQ(moved(), (std::vector{true, false, true}));

    page->scrollTo(0);
    turnWheel({200, 100}, -1);
    comeToRest();
    EXPECT_EQ(moved(), (std::vector{true, true, false}));
}

}  // namespace
}  // namespace pictureboard
