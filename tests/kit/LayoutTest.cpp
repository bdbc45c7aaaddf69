#include "Boxes.h"
#include "kit/buttons/Check.h"
#include "kit/panels/Panel.h"
#include "kit/style/StyleSheet.h"
#include "platform/Storage.h"
#include "support/display/TestStage.h"
#include "support/platform/TemporaryHome.h"

namespace pictureboard {
namespace {

using testing::ElementsAre;

class Layouts : public testing::Test, public TestStage {};

TEST_F(Layouts, PlaceChildrenOnWholePixels)
{
    const struct {
        Layout layout;
        QRectF first;
        QRectF second;
    } cases[] = {
        {Row{.gap = 5}, {10, 10, 20, 10}, {35, 10, 30, 21}},
        {Row{5, Align::End, Align::Center}, {135, 45, 20, 10}, {160, 40, 30, 21}},
        {Row{.vertical = Align::Fill}, {10, 10, 20, 80}, {30, 10, 30, 80}},
        {Column{2.4, Align::Center, Align::End}, {90, 57, 20, 10}, {85, 69, 30, 21}},
        {Tiles{.gap = 4}, {90, 33, 20, 10}, {85, 52, 30, 21}},
        {Tiles{.gap = 4, .rows = 1}, {73, 45, 20, 10}, {102, 40, 30, 21}},
    };
    for (const auto& [layout, first, second] : cases) {
        auto* group = addAt<LayoutGroup>(stage(), {0, 0, 200, 100}, layout);
        group->setPadding(10);
        const Control* a = addBox(*group, {20, 10});
        addBox(*group, {50, 50})->setVisible(false);
        const Control* b = addBox(*group, {30, 21});
        settle();
        EXPECT_THAT((std::vector{a->bounds(), b->bounds()}), ElementsAre(first, second));
    }
}

TEST_F(Layouts, FollowAChangeDeepInsideAndThenRest)
{
    auto* panel = addAt<Panel>(stage(), {0, 0, 300, 400});
    panel->header()->setHeight(50);
    auto* label = panel->body()->add<Label>("short");
    Control* rest = addBox(*panel->body(), {10, 10});
    rest->setStretch();
    Control* badge = addBox(*panel->body(), {20, 20});
    panel->body()->setAnchors(badge, {.right = 5, .bottom = 5});
    settle();
    const double oneLine = label->height();
    EXPECT_EQ(rest->boundsIn(panel), QRectF(0, 50 + oneLine, 300, 350 - oneLine));
    EXPECT_EQ(badge->boundsIn(panel), QRectF(275, 375, 20, 20));

    label->setText(QString("many words ").repeated(20));
    settle();
    EXPECT_GT(label->height(), 2 * oneLine);
    EXPECT_EQ(rest->boundsIn(panel).top(), 50 + label->height());
    EXPECT_EQ(rest->boundsIn(panel).bottom(), 400);
    EXPECT_FALSE(frameClock().isAnimating());
}

TEST_F(Layouts, ALabelGivesWayInARowThatIsTooShort)
{
    auto* row = stage().add<LayoutGroup>(Row{});
    row->setWidth(200);
    const auto* label = row->add<Label>(QString("many words ").repeated(20));
    const Control* icon = addBox(*row, {50, 10});
    settle();
    EXPECT_EQ(icon->bounds().right(), 200);
    EXPECT_EQ(row->height(), label->height());
}

TEST_F(Layouts, AHeaderCentresItsTitleUntilItemsAreInTheWay)
{
    auto* header = addAt<Header>(stage(), {0, 0, 400, 50});
    header->setTitle("Title");
    Control* item = addBox(*header->leftItems(), {60, 30});
    settle();
    EXPECT_NEAR(header->titleLabel()->bounds().center().x(), 200, 1);

    item->setWidth(300);
    settle();
    EXPECT_NEAR(header->titleLabel()->bounds().center().x(), 350, 1);
}

TEST_F(Layouts, OneRuleStylesAControlOnceByExactKindAndName)
{
    StyleSheet sheet;
    sheet.setRule<Button>([](Button& button) { button.setWidth(10); });
    sheet.setRule<Button>("wide", [](Button& button) { button.setWidth(99); });

    EXPECT_EQ(stage().add<Button>("", "unknown")->width(), 10);
    EXPECT_EQ(stage().add<Check>("", "wide")->width(), 0);
    Button apart("", "wide");
    EXPECT_EQ(apart.width(), 0) << "reading a size changes no look";
    apart.applyStyle();
    EXPECT_EQ(apart.width(), 99);

    auto made = std::make_unique<Button>("", "wide");
    made->setWidth(5);
    Button* button = stage().addChild(std::move(made));
    EXPECT_EQ(button->width(), 99);
    button->setWidth(7);
    stage().removeChild(button);
    stage().adopt(button);
    EXPECT_EQ(button->width(), 7);
}

TEST_F(Layouts, AnImageLoaderShowsItsLastSourceInProportion)
{
    const TemporaryHome home;
    ASSERT_TRUE(writeFile(storageAddress("broken.png"), "no picture"));
    ASSERT_TRUE(solidImage({40, 20}, Qt::red).save(storageFolder() + "/red.png"));
    auto* loader = stage().add<ImageLoader>(storageAddress("broken.png"));
    const QSignalSpy loaded(loader, &ImageLoader::loaded);
    const QSignalSpy failed(loader, &ImageLoader::failed);
    loader->setHeight(50);
    loader->setSource(storageAddress("red.png"));
    EXPECT_EQ(pixel({95, 45}), 0xFF0000);
    EXPECT_EQ(loader->width(), 100);
    EXPECT_EQ(loaded.size(), 1);
    EXPECT_EQ(failed.size(), 0);

    loader->setSource(storageAddress("broken.png"));
    EXPECT_EQ(pixel({5, 5}), kWhite);
    EXPECT_EQ(failed.size(), 1);
}

TEST_F(Layouts, AnImageLoaderThatMustStaySharpShowsItsPictureAtMostAtItsSize)
{
    auto* loader = stage().add<ImageLoader>(Texture(solidImage({40, 20}, Qt::red)));
    loader->setEnlarges(false);
    loader->setSize({100, 100});
    EXPECT_EQ(pixel({50, 50}), 0xFF0000);
    EXPECT_EQ(pixel({50, 62}), kWhite);
    EXPECT_EQ(pixel({28, 50}), kWhite);
    EXPECT_EQ(loader->image()->size(), QSizeF(40, 20));
}

}  // namespace
}  // namespace pictureboard
