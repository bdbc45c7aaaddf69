/*
 * Measures text elements, and compares their screenshots with each other or with those of a plain
 * TextField. Every test declares its TestScreen first, so that whatever is declared after it is
 * destroyed before it. Objects added to the stage stay there, which is why the tests that compare
 * screenshots hide or dispose of what the next one must not show.
 */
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
    // The number is the width of the box in widths of its text: a short text 60 wide gets a box of
    // 120, the long one a box of only 1.2 times its width. The height is twice that of the text in
    // both cases.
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
    // One pixel of tolerance on each side turns the box of 100 by 40 into -1 to 101 by -1 to 41.
    EXPECT_TRUE(QRectF(-1, -1, 102, 42).contains(find<TextField>(box)->textBounds()));

    // Width and height are judged apart: the width of 5 is taken, while the height of 10 is
    // refused and the earlier 40 stays. A height of 11 is taken, and the pivot follows to the new
    // middle.
    box->setBodySize({5, 10});
    EXPECT_EQ(box->bodySize(), QSizeF(5, 40));
    box->setBodySize({5, 11});
    EXPECT_EQ(box->pivot(), QPointF(2.5, 5.5));
}

TEST(TextBox, IsAlwaysLargeEnoughToTouch)
{
    TestScreen screen;
    EXPECT_EQ(TextBox("", kArial).ownBounds(), QRectF(0, 0, 48, 48));
    // The least size is spread around the middle of the text: from -12 to 36 on both axes, around
    // (12, 12).
    EXPECT_EQ(TextBox("a", {.font = "Arial", .size = 12}).ownBounds(), QRectF(-12, -12, 48, 48));
}

TEST(TextBox, BreaksItsLinesAgainOnlyWhenItsTextIsSet)
{
    TestScreen screen;
    TextBox box("Every day in every way I am getting better", kArial);
    box.setFormat({.font = "Arial", .size = 100});
    // Two lines of 100 each, because a new format keeps the breaks that were found at size 24.
    EXPECT_EQ(box.ownBounds().height(), 200);
    // Setting an equal text must not be skipped as no change, since it is what breaks the lines at
    // the new size.
    box.setText(box.text());
    EXPECT_GE(box.ownBounds().height(), 300);
    EXPECT_LT(box.ownBounds().width(), 1280);
}

/// The stage's pixels in an area, with only the one object of two shown.
QImage shotOf(TestScreen& screen, const QRectF& area, DisplayObject* shown, DisplayObject* hidden)
{
    shown->setVisible(true);
    hidden->setVisible(false);
    return screen.screenshot().copy(area.toAlignedRect());
}

TEST(TextBox, WithoutABendLooksLikeTheSameStraightText)
{
    TestScreen screen;
    // Right to left with points, joined with a ligature, mixed with digits, emoji sequences, combining marks,
    // kerned pairs and a joined script.
    const std::pair<QString, QString> cases[] = {
        {"Arial", "שָׁלוֹם עולם"},
        {"Arial", "مرحبا لا بأس"},
        {"Arial", "Call 0123 שלום 45 now"},
        {"Arial", "AVA Wa 👩‍🚀👍🏽🇺🇦"},
        {"Times", "e\u0301a\u0327\u0303 \u01C5"},
        {"lobster", "This is fine"},
        {"script", "Tomorrow"},
    };
    for (const auto& [font, text] : cases) {
        const TextFormat format{.font = font, .size = 40, .alignment = Qt::AlignCenter};
        auto* bent = screen.stage().add<TextBox>(text, format);
        bent->setPosition({640, 400});
        const QSizeF size = TextBlock(text, format).size();
        auto* straight = screen.stage().add<TextField>(size, text, format);
        // The straight field is placed by its top left corner and the bent box by its centre, so
        // half the size is taken off to lay one over the other.
        straight->setPosition(QPointF(640, 400) - centerOf(size));
        const QRectF area = QRectF(straight->position(), size).marginsAdded({40, 20, 40, 20});

        // Each cluster lands on whole pixels of its own, so only edges may differ, and by less than half.
        EXPECT_LT(
            differingShare(shotOf(screen, area, bent, straight), shotOf(screen, area, straight, bent), 128),
            0.03)
            << text.toStdString();
        // Both must go before the next case, or its screenshots would show them too.
        bent->dispose();
        straight->dispose();
    }
}

TEST(TextElement, ShowsBoldAndItalicOnlyInFontsThatHaveSuchFaces)
{
    TestScreen screen;
    const auto shot = [&](const TextFormat& format, bool arc) {
        // The cast gives both branches a common type, which pointers to two sibling classes lack.
        TextElement* text = arc ? static_cast<TextElement*>(screen.stage().add<TextBox>("Bold move", format))
                                : screen.stage().add<SimpleTextBox>("Bold move", format, QSizeF(600, 200));
        text->setPosition({640, 400});
        const QImage image = screen.screenshot();
        // The format keeps the wish for bold even where the font has no such face and the picture
        // stays the same.
        EXPECT_EQ(text->format().bold, format.bold);
        text->dispose();
        return image;
    };
    for (const bool arc : {false, true}) {
        for (const char* font : {"lobster", "script"}) {
            EXPECT_EQ(shot({.font = font, .size = 60, .bold = true, .italic = true}, arc),
                      shot({.font = font, .size = 60}, arc))
                << font;
        }
        EXPECT_NE(shot({.font = "Arial", .size = 60, .bold = true}, arc),
                  shot({.font = "Arial", .size = 60}, arc));
    }
}

TEST(TextBox, EffectFollowsALaterChangeOfColour)
{
    TestScreen screen;
    // The full block covers the pixel under test, so that pixel has the colour of the text and not
    // of the glow.
    auto* box = screen.stage().add<TextBox>("█", TextFormat{.font = "Arial", .size = 100, .color = 0xFF0000});
    box->setPosition({200, 200});
    box->takeEffect({.filterType = FilterType::Glow, .filterColor = 0x00FF00, .filterSize = 5});
    EXPECT_THAT(screen.pixel({200, 200}), IsNearColor(0xFF0000, 2));
    box->setColor(0x0000FF);
    EXPECT_THAT(screen.pixel({200, 200}), IsNearColor(0x0000FF, 2));
}

}  // namespace
}  // namespace pictureboard
