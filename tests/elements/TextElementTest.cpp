#include "display/text/TextBlock.h"
#include "elements/SimpleTextBox.h"
#include "elements/TextBox.h"
#include "support/controls/TestScreen.h"

namespace pictureboard {
namespace {

const TextFormat kArial{.font = "Arial", .size = 24};

TEST(SimpleTextBox, TakesItsBoxFromItsText)
{
    TestScreen screen;
    const std::pair<QString, double> cases[] = {{"Short", 2},
                                                {"Wider than a quarter of the whole stage", 1.2}};
    for (const auto& [text, room] : cases) {
        const QSizeF measured = TextBlock(text, kArial).size();
        const SimpleTextBox box(text, kArial, {640, 400});
        EXPECT_EQ(box.bodySize(), QSizeF(measured.width() * room, measured.height() * 2));
        EXPECT_EQ(box.pivot(), centerOf(box.bodySize()));
    }
}

TEST(SimpleTextBox, ShrinksTheTextIntoItsBoxAndKeepsItsNominalSize)
{
    TestScreen screen;
    auto* box = screen.stage().add<SimpleTextBox>("Hi", kArial, QSizeF(300, 200));
    box->setBodySize({100, 40});
    box->setText("A text that is far too long for so small a box");
    EXPECT_EQ(box->format().size, 24);
    EXPECT_TRUE(QRectF(-1, -1, 102, 42).contains(find<TextField>(box)->textBounds()));

    box->setBodySize({5, 10});
    EXPECT_EQ(box->bodySize(), QSizeF(5, 40));
    box->setBodySize({5, 11});
    EXPECT_EQ(box->pivot(), QPointF(2.5, 5.5));
}

TEST(TextBox, IsAlwaysLargeEnoughToTouch)
{
    TestScreen screen;
    EXPECT_EQ(TextBox("", kArial).ownBounds(), QRectF(0, 0, 48, 48));
    EXPECT_EQ(TextBox("a", {.font = "Arial", .size = 12}).ownBounds(), QRectF(-12, -12, 48, 48));
}

TEST(TextBox, BreaksItsLinesAgainOnlyWhenItsTextIsSet)
{
    TestScreen screen;
    TextBox box("Every day in every way I am getting better", kArial);
    box.setFormat({.font = "Arial", .size = 100});
    EXPECT_EQ(box.ownBounds().height(), 200);
    box.setText(box.text());
    EXPECT_GE(box.ownBounds().height(), 300);
    EXPECT_LT(box.ownBounds().width(), 1280);
}

TEST(TextBox, EffectFollowsALaterChangeOfColour)
{
    TestScreen screen;
    auto* box = screen.stage().add<TextBox>("█", TextFormat{.font = "Arial", .size = 100, .color = 0xFF0000});
    box->setPosition({200, 200});
    box->takeEffect({.filterType = FilterType::Glow, .filterColor = 0x00FF00, .filterSize = 5});
    EXPECT_THAT(screen.pixel({200, 200}), IsNearColor(0xFF0000, 2));
    box->setColor(0x0000FF);
    EXPECT_THAT(screen.pixel({200, 200}), IsNearColor(0x0000FF, 2));
}

}  // namespace
}  // namespace pictureboard
