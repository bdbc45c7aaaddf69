#include "Boxes.h"
#include "kit/lists/List.h"
#include "kit/lists/PickerList.h"
#include "kit/panels/Accordion.h"
#include "kit/panels/Callout.h"
#include "kit/panels/Drawer.h"
#include "kit/panels/PopUps.h"
#include "support/display/TestStage.h"

namespace pictureboard {
namespace {

using testing::ElementsAre;

class Panels : public testing::Test, public TestStage {};

TEST_F(Panels, AModalPopUpStaysCentredAndTakesItsOverlayAlong)
{
    auto* button = addAt<Button>(stage(), {0, 0, 50, 50});
    auto* popUp = popUps().showModal<Control>();
    popUp->setSize({200, 100});
    EXPECT_EQ(stage().hitTest({10, 10}), popUps().overlayOf(popUp));
    EXPECT_EQ(popUp->position(), QPointF(540, 350));

    popUps().removeChild(popUp);
    EXPECT_EQ(stage().hitTest({10, 10}), button);
    popUps().addPopUp(popUp);
    EXPECT_NE(stage().hitTest({10, 10}), button);
    popUp->dispose();
    EXPECT_EQ(popUps().numChildren(), 0);
}

TEST_F(Panels, TheTopLevelEndsAtTheTopmostModalPopUp)
{
    auto* dialog = popUps().showModal<Control>();
    popUps().showModal<Control>();
    popUps().show<Control>(PopUpOptions::floating());
    EXPECT_TRUE(popUps().closeTopLevel());
    EXPECT_THAT(popUps().all(), ElementsAre(dialog));
    EXPECT_TRUE(popUps().closeTopLevel());
    EXPECT_FALSE(popUps().closeTopLevel());
}

TEST_F(Panels, ACalloutOpensWhereItFitsAndClosesOnATouchElsewhere)
{
    const std::pair<QPointF, QPointF> originsAndCorners[] = {
        {{100, 300}, {140, 270}}, {{100, 0}, {140, 16}}, {{1200, 300}, {1000, 270}}};
    for (const auto& [place, corner] : originsAndCorners) {
        auto* origin = addAt<Button>(stage(), {place, QSizeF(40, 40)});
        const Guard callout = popUps().show<Callout>(PopUpOptions::floating(), origin, Qt::RightEdge);
        callout->setStageMargin(16);
        addBox(*callout, {200, 100});
        settle();
        tap(origin);
        ASSERT_TRUE(callout);
        EXPECT_EQ(callout->position(), corner);
        tap({600, 700});
        EXPECT_FALSE(callout);
    }
}

TEST_F(Panels, APickerReportsAChoiceAndLeavesNothingOpen)
{
    for (const bool inCallout : {true, false}) {
        auto* picker = addAt<PickerList>(stage(), {300, 300, 80, 40}, std::make_unique<Button>("Pick"),
                                         std::vector<PickerList::Choice>{{"one"}, {"two"}});
        picker->setLook({.inCallout = inCallout});
        settle();
        tap(picker->button());
        tap(popUps().findChild<ListBase*>()->rendererAt(1));
        EXPECT_EQ(picker->selectedIndex(), 1);
        EXPECT_FALSE(popUps().hasModal());

        tap(picker->button());
        tap({5, 5});
        EXPECT_FALSE(popUps().hasModal());

        tap(picker->button());
        picker->dispose();
        EXPECT_FALSE(popUps().hasModal());
        settle();
    }
}

TEST_F(Panels, ADrawerFollowsDragsAndShieldsItsContent)
{
    auto* drawer = addAt<Drawer>(stage(), {0, 0, 1280, 800});
    drawer->setMenu<Control>()->setWidth(300);
    auto* content = drawer->setContent<Button>();
    content->setSize({1280, 800});
    QStringList heard;
    QObject::connect(drawer, &Drawer::opened, [&] { heard << "opened"; });
    QObject::connect(drawer, &Drawer::closed, [&] { heard << "closed"; });
    QObject::connect(content, &Button::triggered, [&] { heard << "content"; });
    const auto offsetAfter = [&](double from, double to, double seconds) {
        drag({from, 400}, {to, 400}, seconds);
        advance(1);
        return content->localToGlobal({}).x();
    };

    EXPECT_EQ(offsetAfter(5, 100, 2), 0);
    EXPECT_EQ(offsetAfter(5, 100, 0.1), 300);
    EXPECT_EQ(offsetAfter(800, 750, 2), 300);
    EXPECT_EQ(offsetAfter(800, 500, 2), 0);
    drawer->toggle();
    advance(1);
    EXPECT_EQ(offsetAfter(800, 800, 0.1), 0);
    EXPECT_EQ(offsetAfter(200, 600, 0.1), 0);
    EXPECT_THAT(heard, ElementsAre("opened", "closed", "opened", "closed", "content"));
}

TEST_F(Panels, AnAccordionOpensOneSectionWithinItsHeight)
{
    auto* accordion = addAt<Accordion>(stage(), {0, 0, 200, 300});
    std::vector<ListBase*> lists;
    for (const int rows : {2, 20}) {
        auto* list = accordion->addSection("Title", {}, {})
                         ->add<List<int>>(Column{.horizontal = Align::Fill},
                                          [](auto& row, int height) { row.setHeight(height); });
        list->setItems(std::vector(rows, 50));
        accordion->header(static_cast<int>(lists.size()))->setHeight(40);
        lists.push_back(list);
    }
    const auto tapHeader = [&](int index) {
        settle();
        tap(accordion->header(index));
        advance(1);
    };

    tapHeader(0);
    EXPECT_EQ(accordion->header(1)->y(), 140);
    tapHeader(1);
    EXPECT_EQ(accordion->header(1)->y(), 40);
    EXPECT_EQ(lists[1]->maxScrollPosition(), 1000 - 220);
    tapHeader(1);
    EXPECT_EQ(accordion->openIndex(), -1);
}

}  // namespace
}  // namespace pictureboard
