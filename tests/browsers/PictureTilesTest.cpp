/*
 * Checks how picture tiles are sized and what they show when a picture is extremely long, tiny or
 * unreadable. The first tests call the size calculations directly with numbers. The later ones
 * save symbols or templates, overwrite or prepare their files with text that is no picture, open
 * the panel over them and inspect the tiles on the test screen. A picture has to be in the store
 * before its panel opens, and the screen has to settle before tiles are measured or tapped.
 */
#include "browsers/PictureTile.h"
#include "browsers/own/UserSymbolPanel.h"
#include "browsers/templates/TemplatePanel.h"
#include "data/LoadData.h"
#include "data/Main.h"
#include "data/stores/OwnSymbols.h"
#include "data/stores/Templates.h"
#include "data/stores/UserFiles.h"
#include "display/assets/AssetStore.h"
#include "display/shapes/Frame.h"
#include "display/text/TextBlock.h"
#include "display/text/TextField.h"
#include "kit/lists/ListBase.h"
#include "kit/panels/PopUps.h"
#include "platform/Storage.h"
#include "support/controls/TestScreen.h"
#include "support/platform/Waiting.h"

namespace pictureboard {
namespace {

TEST(PictureTiles, APictureOfExtremeShapeIsFittedInsideATileOfBoundedWidth)
{
    constexpr double kHeight = 100;
    struct Case {
        QSizeF natural;
        double stripWidth;
        double tileWidth;
    };
    // At height 100 the width follows the picture's proportions, but stays between half the height
    // and three times the height: 5000 × 1 gives 300 and 1 × 5000 gives 50. The strip's own width
    // outranks both limits, so a strip of 40 gives 40, below the usual minimum.
    const Case cases[] = {{{150, 100}, 1000, 150}, {{100, 100}, 1000, 100}, {{300, 100}, 1000, 300},
                          {{5000, 1}, 1000, 300},  {{1, 5000}, 1000, 50},   {{5000, 1}, 250, 250},
                          {{1, 5000}, 40, 40}};
    for (const Case& test : cases) {
        EXPECT_DOUBLE_EQ(tileWidth(test.natural, kHeight, test.stripWidth), test.tileWidth)
            << test.natural.width() << " × " << test.natural.height() << " in " << test.stripWidth;
    }
}

TEST(PictureTiles, ATileIsNoHigherThanShowsItsPictureWithoutEnlargingIt)
{
    constexpr double kStrip = 1152;
    struct Case {
        QSizeF natural;
        double stripWidth;
        double tileHeight;
    };
    // The height stays between half the strip and the whole strip. A picture of 3000 × 600 needs a
    // tile 3000 wide to show at natural size, and since a tile is at most three times as wide as
    // high, that takes a height of 1000. One of 1024 × 768 needs just its own 768, while 40 × 40
    // is raised to the minimum of 576.
    const Case cases[] = {{{1024, 768}, 2000, 768},     {{2048, 1536}, 2000, kStrip},
                          {{5000, 1}, 10000, kStrip},   {{5000, 1}, 1000, kStrip},
                          {{40, 40}, 1000, kStrip / 2}, {{3000, 600}, 10000, 1000},
                          {{600, 3000}, 1000, kStrip},  {{1, 1}, 1000, kStrip / 2}};
    for (const Case& test : cases) {
        EXPECT_NEAR(tileHeight(test.natural, kStrip, test.stripWidth), test.tileHeight, 1)
            << test.natural.width() << " × " << test.natural.height() << " in " << test.stripWidth;
    }
}

class PictureTilesOnScreen : public testing::Test, public TestScreen {
protected:
    QString addSymbol(const QImage& picture)
    {
        // The store answers through a callback, which await turns into a result. A failure is
        // recorded without ending the test, and an empty address is returned.
        const auto address =
            await<QString>([&](QObject* context, auto done) { addOwnSymbol(picture, context, done); });
        EXPECT_TRUE(address);
        return address ? *address : QString();
    }

    ListBase* openOwnSymbols()
    {
        auto* panel = popUps().showModal<UserSymbolPanel>();
        QObject::connect(panel, &UserSymbolPanel::closed, [this](const QString& url) { picks << url; });
        settle();
        advance(0.2);
        return find<ListBase>(panel);
    }

    /// The delete icon of a tile, where it shows.
    static DisplayObject* deleteIconOn(ItemRenderer* tile)
    {
        // Icons are told apart by texture, since a tile may hold other images. The result is null
        // where no delete icon shows.
        const Texture icon = assets().texture("btn_delete");
        for (Image* image : findAll<Image>(tile)) {
            if (image->texture() == icon)
                return image;
        }
        return nullptr;
    }

    QStringList picks;
};

TEST_F(PictureTilesOnScreen, AnOwnSymbolOfExtremeShapeOrUnreadableKeepsItsDeleteIconWithinReach)
{
    const QString unreadable = addSymbol(solidImage({40, 40}, Qt::red));
    // The file is spoiled after the symbol was added, so the store still lists it and the panel
    // has to cope with it.
    ASSERT_TRUE(writeFile(unreadable, "not a picture"));
    addSymbol(solidImage({5000, 1}, Qt::blue));
    ListBase* strip = openOwnSymbols();
    ASSERT_EQ(strip->count(), 2);

    for (const int index : {0, 1}) {
        SCOPED_TRACE(index);
        // The tile is brought into view first, because its icon is then expected inside the
        // visible strip as well as inside the tile.
        strip->scrollToItem(index);
        settle();
        ItemRenderer* tile = strip->rendererAt(index);
        ASSERT_TRUE(tile);
        EXPECT_LE(tile->width(), 3 * tile->height());
        const DisplayObject* icon = deleteIconOn(tile);
        ASSERT_TRUE(icon);
        EXPECT_TRUE(strip->boundsIn(nullptr).contains(icon->boundsIn(nullptr)));
        EXPECT_TRUE(tile->boundsIn(nullptr).contains(icon->boundsIn(nullptr)));
    }

    // The newest symbol stands first, so the unreadable one, added before the wide one, has index
    // 1.
    ItemRenderer* broken = strip->rendererAt(1);
    const QRectF place = broken->boundsIn(nullptr);
    // A point just inside the left edge must differ in colour from the centre, which an empty tile
    // would not show.
    EXPECT_NE(pixel({place.left() + 1, place.center().y()}), pixel(place.center())) << "a frame shows";
    saveShot("own-symbols-unreadable");
    tap(broken);
    EXPECT_TRUE(picks.isEmpty()) << "a picture that cannot be read cannot be put on the board";

    // Though the tile cannot be picked, its icon still works and removes both the entry and the
    // file.
    tap(deleteIconOn(broken));
    settle();
    EXPECT_EQ(strip->count(), 1);
    EXPECT_FALSE(fileExists(unreadable));
}

/// Whether no line of the field starts inside a word.
bool keepsWordsWhole(const TextField& field)
{
    // The first line cannot start inside a word, so the check begins at the second and looks at
    // the character before each line. "long name" split before "name" passes, as a space precedes
    // it; split before "me" it fails. Text of one line passes.
    const QTextLayout& layout = field.block().layout();
    for (int line = 1; line < layout.lineCount(); ++line) {
        if (!layout.text()[layout.lineAt(line).textStart() - 1].isSpace())
            return false;
    }
    return true;
}

TEST(PictureTiles, ATemplateWhosePreviewCannotBeReadShowsItsWholeWordsInAFrameAtEveryStageSize)
{
    for (const QSize size : {QSize(800, 480), QSize(2560, 1600)}) {
        for (const QString& locale : Main::EDITIONS) {
            SCOPED_TRACE(QString("%1 %2").arg(size.width()).arg(locale).toStdString());
            TestScreen screen(size, locale);
            const TemplateDraft draft{.uid = "broken",
                                      .name = "Drawing preview imgtpl of a board with a rather long name",
                                      .desc = "A description that goes on and on, with more words than any "
                                              "tile of a strip has room for, whatever the size of the stage",
                                      .image = newPreviewAddress(),
                                      .stage = {900, 600}};
            // The preview address must already lead to an unreadable file when the panel loads it.
            ASSERT_TRUE(writeFile(draft.image, "not a picture"));
            ASSERT_TRUE(await([&](QObject* context, auto done) { saveTemplate(draft, context, done); }));
            popUps().showModal<TemplatePanel>();
            screen.settle();
            ListBase* saved = findAll<ListBase>().back();
            ASSERT_EQ(saved->count(), 1);
            screen.saveShot("template-unreadable");

            ItemRenderer* tile = saved->rendererAt(0);
            EXPECT_EQ(tile->height(), saved->height());
            // The tile has the proportions of the stage: on 800 × 480, one that is 120 high is 200
            // wide.
            EXPECT_NEAR(tile->width(), tile->height() * size.width() / size.height(), 1);
            EXPECT_NE(find<Frame>(tile), nullptr);
            // Half a unit on each side allows for rounding in the text bounds.
            const QRectF room = tile->rect().adjusted(-0.5, -0.5, 0.5, 0.5);
            int shown = 0;
            for (const TextField* field : findAll<TextField>(tile)) {
                SCOPED_TRACE(field->text().toStdString());
                const QString text = field->block().layout().text();
                // A field laid out as nothing, or as a lone ellipsis, does not count as shown.
                shown += text.size() > 1;
                EXPECT_TRUE(room.contains(field->transformTo(tile).mapRect(field->textBounds())));
                // Text that is too long has to be cut with an ellipsis at its full font size.
                EXPECT_EQ(field->block().fontSize(), field->format().size) << "not shrunk";
                EXPECT_TRUE(text == field->text() || text.endsWith(u'…')) << text.toStdString();
                EXPECT_TRUE(keepsWordsWhole(*field)) << text.toStdString();
            }
            EXPECT_EQ(shown, 2) << "the name and the description";
        }
    }
}

}  // namespace
}  // namespace pictureboard
