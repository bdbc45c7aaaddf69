/*
 * Checks how text is wrapped, shortened, drawn and matched with fonts. Layout questions are put to
 * TextBlock or to the block inside a TextField, while questions of appearance go through drawn,
 * whose pixels are then counted or compared. The fixture loads the fonts before each of its tests,
 * into a collection reached through fonts(). The last test does without the fixture, because it
 * has to look at the open font files before those fonts are loaded.
 */
#include "display/Snapshot.h"
#include "display/text/TextBlock.h"
#include "display/text/TextField.h"
#include "platform/Storage.h"
#include "support/display/TestStage.h"
#include "support/platform/TemporaryHome.h"

#include <QFile>

#include <set>

namespace pictureboard {
namespace {

class Text : public testing::Test, public TestStage {
protected:
    // A failed assertion here keeps the test body from running, so missing fonts are reported once
    // instead of as many layout failures.
    void SetUp() override { ASSERT_TRUE(fonts().load("assets/fonts")); }

    static QImage drawn(const QString& text, const TextFormat& format)
    {
        TextField field({600, 150}, text, format);
        return copyInOwnSpace(field, true);
    }

    // The predicate's true counts as 1. It receives the pixel with its alpha, so callers can count
    // coverage as well as colour.
    static int countPixels(const QImage& image, const std::function<bool(QRgb)>& counts)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                count += counts(image.pixel(x, y));
        }
        return count;
    }
};

TEST_F(Text, WrapsAtWordsAndBreaksAtLineEnds)
{
    const TextFormat format{.size = 20.4};
    // The natural width is measured first and then used as the limit: text must fit a line exactly
    // as wide as itself, and one unit less must push a word down.
    const double oneLine = TextBlock("dreams come true", format).size().width();
    const auto lines = [&](const QString& text, double width) {
        return TextBlock(text, format, width).layout().lineCount();
    };

    EXPECT_EQ(lines("dreams come true", oneLine), 1);
    EXPECT_EQ(lines("dreams come true", oneLine - 1), 2);
    // A carriage return followed by a line feed is one break, so the four letters take four lines,
    // not five.
    EXPECT_EQ(lines("a\nb\rc\r\nd", kNoWrap), 4);
    // Doubling the font size must double the width almost exactly, which would fail if glyph
    // widths were rounded to whole pixels.
    EXPECT_NEAR(TextBlock("dreams come true", {.size = 40.8}).size().width(), 2 * oneLine, 1e-6);
}

TEST_F(Text, ShrinksOrElidesToFitItsBox)
{
    const QString text = "Every day I grow unmistakably stronger and calmer";
    TextField field({200, 100}, text, {.size = 90, .alignment = Qt::AlignCenter});

    field.setOverflow(TextOverflow::Shrink);
    // The box is widened by one pixel on each side, as glyph edges may overhang it slightly.
    EXPECT_TRUE(QRectF(-1, -1, 202, 102).contains(field.textBounds()));
    EXPECT_GT(field.block().fontSize(), 20);
    EXPECT_EQ(field.textBounds().center(), QPointF(100, 50));
    // Shrinking affects only the laid-out block. The format keeps the size of 90 that was asked
    // for, so the field can later be fitted afresh from it.
    EXPECT_EQ(field.format().size, 90);

    field.setFormat({.size = 30});
    field.setOverflow(TextOverflow::Elide);
    EXPECT_TRUE(QRectF(-1, -1, 202, 102).contains(field.textBounds()));
    EXPECT_TRUE(field.block().layout().text().startsWith("Every day I grow"));
    EXPECT_TRUE(field.block().layout().text().endsWith(u'…'));
}

TEST_F(Text, AnEllipsisEndsAWholeWordUnlessOneWordIsWiderThanTheBox)
{
    const QString text = "Previewing drawings extraordinarily incomprehensibly, then more words that go on";
    const TextFormat format{.size = 20};
    // Stepping through many widths moves the cut across different words. The height of 2.5 lines
    // leaves room for two whole lines.
    for (int width = 120; width <= 400; width += 7) {
        SCOPED_TRACE(width);
        const QSizeF box(width, 2.5 * TextBlock(text, format).lineHeight());
        const QString elided = elidedText(text, format, box, true);
        ASSERT_TRUE(elided.endsWith(u'…'));
        const QString kept = elided.chopped(1);
        EXPECT_TRUE(text.startsWith(kept));
        // The character after the kept part tells whether a word was split: after "Previewing
        // drawings" comes a space, but after "Previewing drawin" comes a g.
        EXPECT_TRUE(text[kept.size()].isSpace() || text[kept.size() - 1].isPunct()) << elided.toStdString();
    }
    // One word that no line holds is cut like the text.
    const QString word = "Pneumonoultramicroscopicsilicovolcanoconiosis";
    const QString cut = elidedText(word + " and more", format, {100, 60}, true);
    EXPECT_TRUE(cut.startsWith("Pneum")) << cut.toStdString();
    // Half a pixel of slack allows for rounding in the measured width.
    EXPECT_LE(TextBlock(cut, format).size().width(), 100.5);
}

TEST_F(Text, AnEllipsisEndsTheLastLineWhereItsReadingEnds)
{
    struct Case {
        QString text;
        bool endsOnTheLeft;
    };
    // The script that begins the text decides the side, not the one that ends the line. Hebrew
    // followed by English still reads from right to left and has its ellipsis on the left, and
    // English followed by Hebrew has it on the right.
    const Case cases[] = {
        {"Every day I grow unmistakably stronger and calmer and kinder", false},
        {"בכל יום אני מתחזק ונעשה רגוע יותר ושמח יותר", true},
        {"בכל יום אני מתחזק ונעשה רגוע יותר with more English words", true},
        {"Every day I grow stronger בכל יום אני מתחזק ונעשה רגוע", false},
    };
    for (const auto& [text, endsOnTheLeft] : cases) {
        SCOPED_TRACE(text.toStdString());
        TextField field({260, 100}, text, {.size = 30});
        field.setOverflow(TextOverflow::Elide);
        const QTextLayout& layout = field.block().layout();
        ASSERT_TRUE(layout.text().endsWith(u'…'));
        const QTextLine last = layout.lineAt(layout.lineCount() - 1);
        const int ellipsis = int(layout.text().size()) - 1;
        // Character order says nothing about the place on screen in mixed scripts, so the drawn
        // glyphs are compared. A missing run yields an empty rectangle, which the assertion below
        // catches before it could satisfy a comparison.
        const QRectF mark = last.glyphRuns(ellipsis, 1).value(0).boundingRect();
        QRectF words;
        for (const QGlyphRun& run : last.glyphRuns(last.textStart(), ellipsis - last.textStart()))
            words |= run.boundingRect();
        ASSERT_FALSE(mark.isEmpty() || words.isEmpty());
        if (endsOnTheLeft)
            EXPECT_LE(mark.right(), words.left() + 0.5);
        else
            EXPECT_GE(mark.left(), words.right() - 0.5);
    }
}

TEST_F(Text, StaysSharpWhenEnlarged)
{
    Container group;
    group.add<TextField>(QSizeF(60, 20), "Sharp", TextFormat{.size = 12})->setScale(10);
    const QImage image = copyInOwnSpace(group, true);

    const int solid = countPixels(image, [](QRgb pixel) { return qAlpha(pixel) == 255; });
    // The remainder is zero for alpha 0 and 255, so this counts only partly covered pixels. Text
    // drawn at size 12 and then stretched tenfold would have wide soft edges, and these would
    // outnumber the solid pixels.
    const int soft = countPixels(image, [](QRgb pixel) { return qAlpha(pixel) % 255 != 0; });
    EXPECT_GT(solid, soft);
}

TEST_F(Text, EveryFontAndStyleLooksDifferent)
{
    std::vector<QImage> seen;
    for (const char* font :
         {"helvetica", "Arial", "Times", "Courier New", "lobster", "impact", "irina", "script"}) {
        for (const bool italic : {false, true}) {
            const QImage image =
                drawn("Мечта", {.font = font, .size = 60, .color = kWhite, .italic = italic});
            // Each picture is compared with all those before it, so a font or italic style that
            // silently falls back to another one is found wherever it stands in the list.
            for (const QImage& other : seen)
                EXPECT_GT(differingShare(image, other, 64), 0.002) << font << italic;
            seen.push_back(image);
        }
    }
    const auto ink = [](const TextFormat& format) {
        return countPixels(drawn("Мечта", format), [](QRgb pixel) { return qAlpha(pixel) > 127; });
    };
    for (const char* font : {"helvetica", "Times", "script"})
        EXPECT_GT(ink({.font = font, .size = 90, .bold = true}), 1.1 * ink({.font = font, .size = 90}))
            << font;
}

TEST_F(Text, OtherScriptsAndEmojiComeFromFallbackFonts)
{
    for (const char* font : {"helvetica", "gold"}) {
        const TextFormat format{.font = font, .size = 60};
        const TextBlock block("שלום नमस्ते مرحبا", format);
        for (const QGlyphRun& run : block.layout().glyphRuns())
            EXPECT_FALSE(run.glyphIndexes().contains(0)) << font;

        const auto isYellow = [](QRgb pixel) {
            return qRed(pixel) > 200 && qGreen(pixel) > 150 && qBlue(pixel) < 100;
        };
        EXPECT_GT(countPixels(drawn("😀", format), isYellow), 1000) << font;
    }
}

TEST_F(Text, AScriptThatTheFontLacksComesFromOneRegularFaceWhicheverFontsAreOpen)
{
    const auto familyOf = [](const QString& font) {
        const TextBlock block("中文字", {.font = font, .size = 60});
        return block.layout().glyphRuns().value(0).rawFont().familyName().toStdString();
    };
    // Measured before the display face is opened, so that the loop below can show that opening it
    // changes nothing for other fonts.
    const std::string before = familyOf("Arial");
    // A display face of ours that has these characters too.
    ASSERT_EQ(familyOf("beast"), "Dela Gothic One");
    for (const char* font : {"Arial", "helvetica", "lobster"}) {
        EXPECT_EQ(familyOf(font), before) << font;
        EXPECT_EQ(fonts().typeface(font, false, false).font.weight(), QFont::Normal) << font;
    }
}

TEST_F(Text, AFamilyThatNobodyHasFallsBackToTheSystemsAndNotToTheEmojiFont)
{
    // The emoji font has spaces and digits of its own, which are far wider than a text's.
    const TextBlock block("Board 1 of 2", {.font = "No Such Family", .size = 60});
    for (const QGlyphRun& run : block.layout().glyphRuns())
        EXPECT_NE(run.rawFont().familyName().toStdString(), "Noto Color Emoji");
}

TEST_F(Text, AFamilyLoadedAfterATextAskedForItServesTheTextsThatFollow)
{
    const auto familyOf = [](const QString& text) {
        return TextBlock(text, {.font = "later", .size = 60})
            .layout()
            .glyphRuns()
            .value(0)
            .rawFont()
            .familyName();
    };
    // The family is asked for while it is still unknown. If the answer were remembered beyond the
    // load, the same text in the same format would go on getting the fallback.
    const QString before = familyOf("Board");
    const TemporaryHome home;
    ASSERT_TRUE(copyFile("assets/fonts/Lobster_400Regular.ttf", storageAddress("later/later.ttf")));
    ASSERT_TRUE(writeFile(storageAddress("later/fonts.xml"),
                          R"(<fonts><font name="later" regular="later.ttf"/></fonts>)"));
    ASSERT_TRUE(fonts().load(storageAddress("later")));

    EXPECT_NE(before, "Lobster");
    EXPECT_EQ(familyOf("Board"), "Lobster");
}

TEST(SystemFonts, ArePreparedWithoutKeepingOpenAFaceThatNoTextShows)
{
    const auto openFaces = [] {
        // Linux lists here the files mapped into the process. The path begins at the sixth field,
        // and the padding before it has to be trimmed. A file can be mapped in several pieces, so
        // a set counts it once.
        QFile maps("/proc/self/maps");
        EXPECT_TRUE(maps.open(QIODevice::ReadOnly));
        std::set<std::string> faces;
        for (const QByteArray& line : maps.readAll().split('\n')) {
            if (const QString path = QString(line).section(' ', 5).trimmed();
                path.endsWith(".ttf") || path.endsWith(".ttc") || path.endsWith(".otf"))
                faces.insert(path.toStdString());
        }
        return faces;
    };
    const std::set<std::string> before = openFaces();
    prepareSystemFonts();
    EXPECT_EQ(openFaces(), before);

    // They are still there for the first text that needs them.
    ASSERT_TRUE(fonts().load("assets/fonts"));
    const TextBlock block("中文字", {.font = "helvetica", .size = 60});
    for (const QGlyphRun& run : block.layout().glyphRuns())
        EXPECT_FALSE(run.glyphIndexes().contains(0));
}

}  // namespace
}  // namespace pictureboard
