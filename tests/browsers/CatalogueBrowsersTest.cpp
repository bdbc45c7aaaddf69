/*
 * Opens the browsers of symbols, affirmations and own texts on a test screen and checks
 * categories, search, hints, tile layout and deletion. The fixture's open() shows a browser and,
 * when it closes, takes over the element it offers, so a test can look at the pick afterwards.
 * Without a remembered category a hint appears first, and the categories scroll once it is
 * dismissed; a test that chooses a category has to get past both. The tests that vary screen size
 * and language build their own screens.
 */
#include "browsers/catalogue/AffirmationMyPanel.h"
#include "browsers/catalogue/AffirmationPanel.h"
#include "browsers/catalogue/SymbolPanel.h"
#include "controls/popups/AlertPanelTwoButtons.h"
#include "controls/popups/Toast.h"
#include "data/LoadData.h"
#include "data/Loc.h"
#include "data/Main.h"
#include "data/stores/OwnAffirmations.h"
#include "display/text/TextBlock.h"
#include "elements/Badge.h"
#include "elements/SimpleTextBox.h"
#include "kit/panels/PopUps.h"
#include "kit/text/TextInput.h"
#include "support/controls/TestScreen.h"
#include "support/data/LoadDataForTests.h"
#include "support/data/MainForTests.h"

namespace pictureboard {
namespace {

class CatalogueBrowsers : public testing::Test, public TestScreen {
protected:
    template <typename Browser>
    Browser* open()
    {
        auto* browser = popUps().showModal<Browser>();
        // Ownership of the pick moves from the browser to the fixture. A browser that closes
        // without one sets sample to null, even when an earlier pick was there.
        QObject::connect(browser, &ElementBrowser::closed,
                         [this, browser] { sample = std::move(browser->sample); });
        settle();
        return browser;
    }

    /// Gives the text of the toast that answers, if one does.
    QString search(const QString& query)
    {
        tap(find<TextInput>());
        // Selects the old query so that typing replaces it; otherwise successive searches would
        // run together.
        key(Qt::Key_A, Qt::ControlModifier);
        type(query);
        tap(findIcon("btn_search"));
        return dismissToast();
    }

    QString dismissToast()
    {
        const auto* toast = find<Toast>();
        // The text is copied before the tap, which may remove the toast. An empty string means
        // that none was shown.
        const QString text = toast ? toast->text() : QString();
        if (toast)
            tap(toast);
        return text;
    }

    /// Taps the first hint away, and stops the glide of the categories that follows it with another touch.
    void passHint(const ListBase& categories)
    {
        dismissToast();
        ASSERT_TRUE(categories.isScrolling());
        // A touch on a gliding list stops it. Without this one, the tap meant for a row could be
        // spent on stopping the glide.
        tap(centerOnStage(&categories));
        ASSERT_FALSE(categories.isScrolling());
    }

    // Texts are recorded one by one, and the last one recorded stands first in the list of own
    // texts.
    void record(const QStringList& texts)
    {
        for (const QString& text : texts)
            recordAffirmation(text, &stage(), {});
        settle();
    }

    // The cast is to a reference, so a pick of another type throws instead of passing for an empty
    // text.
    QString pickedText() const { return sample ? dynamic_cast<SimpleTextBox&>(*sample).text() : QString(); }

    std::unique_ptr<Element> sample;
};

TEST_F(CatalogueBrowsers, WithoutAUsableCategoryTheHintShowsAndThenTheCategoriesScroll)
{
    // -1 lies before the first category and 99 past the last one; both must lead to empty results
    // and a hint, not to an access out of range.
    for (const int remembered : {-1, 99}) {
        MainForTests::options().LAST_SELECTED_CATEGORY = MainForTests::options().LAST_SELECTED_CATEGORY_AFF =
            remembered;

        const auto* symbols = open<SymbolPanel>();
        EXPECT_EQ(symbols->symbolList().count(), 0);
        EXPECT_EQ(dismissToast(), loc("CAT_SYMBOLS"));
        advance(3.1);
        // One full view further: the symbol categories run across and scroll by their width, the
        // affirmation categories run down and scroll by their height.
        EXPECT_EQ(symbols->categoryList().scrollPosition(), symbols->categoryList().width());
        popUps().closeTopLevel();

        const auto* affirmations = open<AffirmationPanel>();
        EXPECT_EQ(affirmations->textList().count(), 0);
        EXPECT_EQ(dismissToast(), loc("CAT_AFF"));
        advance(3.1);
        EXPECT_EQ(affirmations->categoryList().scrollPosition(), affirmations->categoryList().height());
        popUps().closeTopLevel();
    }
}

QRectF onStage(const Control& control)
{
    return control.transformTo(nullptr).mapRect(control.rect());
}

/// Whether the first toast of a browser leaves all of its categories in sight, and is whole on the stage.
template <typename Browser>
void expectTheHintBesideTheCategories()
{
    MainForTests::options().LAST_SELECTED_CATEGORY = MainForTests::options().LAST_SELECTED_CATEGORY_AFF = -1;
    const auto* browser = popUps().showModal<Browser>();
    currentStage().prepareFrame();
    const auto* hint = find<Toast>();
    ASSERT_TRUE(hint);
    const QRectF place = onStage(*hint);
    // An intersection without area is empty, so the toast may touch the categories but not cover a
    // part of them.
    EXPECT_TRUE(place.intersected(onStage(browser->categoryList())).isEmpty()) << typeid(Browser).name();
    EXPECT_TRUE(QRectF(QPointF(), currentStage().size()).contains(place)) << typeid(Browser).name();
    popUps().closeTopLevel();
}

TEST(CatalogueBrowserHints, TheHintLiesOverTheEmptyResultsAndHidesNoCategory)
{
    for (const QSize size : {QSize(800, 480), QSize(1920, 1080), QSize(2560, 1600)}) {
        for (const QString& locale : Main::EDITIONS) {
            SCOPED_TRACE(QString("%1 %2").arg(size.width()).arg(locale).toStdString());
            TestScreen screen(size, locale);
            expectTheHintBesideTheCategories<SymbolPanel>();
            expectTheHintBesideTheCategories<AffirmationPanel>();
        }
    }
}

/// Every text of every tile that shows lies inside its tile, at its own size: what does not fit ends in "…".
void expectTextsInsideTheirTiles()
{
    for (const ItemRenderer* tile : findAll<ItemRenderer>()) {
        const QRectF room = tile->rect().adjusted(-0.5, -0.5, 0.5, 0.5);
        for (const TextField* field : findAll<TextField>(tile)) {
            const QString shown = field->block().layout().text();
            SCOPED_TRACE(field->text().toStdString());
            EXPECT_TRUE(room.contains(field->transformTo(tile).mapRect(field->textBounds())));
            // Rules out a text that fits only because it was shrunk: the size used has to be the
            // one the format asks for.
            EXPECT_EQ(field->block().fontSize(), field->format().size);
            EXPECT_TRUE(shown == field->text() || shown.endsWith(u'…')) << shown.toStdString();
        }
    }
}

/// A strip that rests at its start shows whole tiles: none is cut off at its end.
void expectWholeTiles(const ListBase& strip)
{
    ASSERT_EQ(strip.scrollPosition(), 0);
    const QRectF view = strip.rect().adjusted(-0.5, -0.5, 0.5, 0.5);
    for (const ItemRenderer* tile : findAll<ItemRenderer>(&strip)) {
        const QRectF place = tile->boundsIn(&strip);
        // The strip may hold tiles beyond its view; those are skipped, while one that shows only
        // in part fails the test.
        if (place.intersects(view)) {
            EXPECT_TRUE(view.contains(place)) << tile->index() << " ends at " << place.right();
        }
    }
}

TEST(CatalogueBrowserTiles, EveryLabelFitsItsTile)
{
    // The wide and low stage leaves the strips little height for their pictures.
    for (const QSize size :
         {QSize(800, 480), QSize(1280, 800), QSize(1920, 1080), QSize(2560, 1600), QSize(2560, 800)}) {
        for (const QString& locale : Main::EDITIONS) {
            SCOPED_TRACE(QString("%1x%2 %3").arg(size.width()).arg(size.height()).arg(locale).toStdString());
            TestScreen screen(size, locale);
            MainForTests::options().LAST_SELECTED_CATEGORY =
                MainForTests::options().LAST_SELECTED_CATEGORY_AFF = 0;
            // A stranger's symbol: words longer than a tile, right-to-left text and an emoji.
            SymbolItem odd = LoadData::symbols.first();
            odd.title = "Supercalifragilisticexpialidocious";
            odd.desc = "שלום עולם 😀 and words, words and yet more words that no tile has room for";
            LoadDataForTests::lists().symbols.prepend(odd);

            const auto* symbols = popUps().showModal<SymbolPanel>();
            screen.settle();
            expectTextsInsideTheirTiles();
            expectWholeTiles(symbols->categoryList());
            expectWholeTiles(symbols->symbolList());
            popUps().closeTopLevel();
            popUps().showModal<AffirmationPanel>();
            screen.settle();
            expectTextsInsideTheirTiles();
        }
    }
}

TEST_F(CatalogueBrowsers, ChosenCategoriesOutlastACancelAndARestart)
{
    const auto* symbols = open<SymbolPanel>();
    passHint(symbols->categoryList());
    tap(symbols->categoryList().rowAt(2));
    tap(findIcon("btn_cancel"));
    const auto* affirmations = open<AffirmationPanel>();
    passHint(affirmations->categoryList());
    tap(affirmations->categoryList().rowAt(1));
    const QString firstText = affirmations->textList().item(0).text;
    tap(findIcon("btn_cancel"));
    EXPECT_EQ(sample, nullptr);

    data.restart();
    // The row at index 2 was chosen before the restart, so its symbols, which begin with "03_00",
    // must show without another choice.
    EXPECT_EQ(open<SymbolPanel>()->symbolList().item(0).names, "03_00");
    tap(open<AffirmationPanel>()->textList().rowAt(0));
    EXPECT_EQ(pickedText(), firstText);
}

TEST_F(CatalogueBrowsers, ASymbolSearchKeepsTheStripUnlessItFindsSomething)
{
    MainForTests::options().LAST_SELECTED_CATEGORY = Main::BADGE_CATEGORY - 1;
    const List<SymbolItem>& strip = open<SymbolPanel>()->symbolList();
    tap(findIcon("btn_search"));
    EXPECT_EQ(dismissToast(), loc("ENTER_TEXT"));
    // Two letters are refused like an empty field, while the three of the next query are searched
    // for. In neither case may the strip change, so its first item still belongs to the remembered
    // category.
    EXPECT_EQ(search("ab"), loc("ENTER_TEXT"));
    EXPECT_EQ(search("qqq"), loc("NOTHING_FINDED"));
    EXPECT_EQ(strip.item(0).categoryId, 12);

    const SymbolItem& badge = LoadData::symbols.last();
    // Upper case still finds the title. The strip then holds the results, and the badge, last in
    // the symbol list, is also last among them.
    EXPECT_EQ(search(badge.title.toUpper()), "");
    tap(strip.rowAt(strip.count() - 1));
    ASSERT_NE(qobject_cast<Badge*>(sample.get()), nullptr);
    EXPECT_EQ(static_cast<Badge&>(*sample).source().file, badge.file);
    EXPECT_EQ(Main::LAST_SELECTED_CATEGORY, Main::BADGE_CATEGORY - 1);
}

TEST_F(CatalogueBrowsers, AnAffirmationSearchCoversEveryCategoryAndMayEmptyTheColumn)
{
    MainForTests::options().LAST_SELECTED_CATEGORY_AFF = 0;
    const auto* panel = open<AffirmationPanel>();
    EXPECT_EQ(search("qqq"), loc("NOTHING_FINDED"));
    // Here a search without results empties the column, unlike the strip of symbols, yet the
    // category stays marked.
    EXPECT_EQ(panel->textList().count(), 0);
    EXPECT_EQ(panel->categoryList().selectedIndex(), 0);

    // The last text of the whole list is sought while category 0 is selected, to show that the
    // search is not limited to the selection.
    const QString text = LoadData::affirmations.last().text;
    EXPECT_EQ(search(text), "");
    tap(panel->textList().rowAt(0));
    EXPECT_EQ(pickedText(), text);
}

TEST_F(CatalogueBrowsers, AnOwnTextIsDeletedOnlyOnOk)
{
    record({"First", "It's \"mine\""});
    const auto& list = open<AffirmationMyPanel>()->list();
    const auto askToDelete = [&] {
        // The row stays selected while the question is open. Both ways of declining, the button
        // and closing the pop-up, have to clear the selection and keep the text.
        tap(list.rowAt(0)->icon());
        EXPECT_EQ(list.selectedIndex(), 0);
    };

    askToDelete();
    tap(findText(loc("CANCEL")));
    EXPECT_EQ(list.selectedIndex(), -1);
    askToDelete();
    popUps().closeTopLevel();
    EXPECT_EQ(list.selectedIndex(), -1);
    EXPECT_EQ(list.count(), 2);

    askToDelete();
    tap(findText("OK"));
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.item(0).text, "First");
    askToDelete();
    tap(findText("OK"));
    EXPECT_EQ(list.count(), 0);
    EXPECT_TRUE(LoadData::myAffirmations.isEmpty());
}

TEST_F(CatalogueBrowsers, TheOwnTextsAreListedAGapNarrowerThanTheButtonsAboveThem)
{
    const QRectF list = open<AffirmationMyPanel>()->list().boundsIn(nullptr);
    EXPECT_NEAR(list.width(), std::trunc(Main::STAGE_WIDTH - 3 * Main::GAP), 1);
    EXPECT_NEAR(list.center().x(), Main::STAGE_WIDTH / 2.0, 1);
}

TEST_F(CatalogueBrowsers, AVeryLongOwnTextShowsItsFirstLinesAndLeavesTheOthersInReach)
{
    // 110,000 characters, far more than a screen holds. The row has to cut the text short, or the
    // older one below it would be pushed out of reach.
    const QString endless = QString("many words ").repeated(10000);
    record({"Older", endless});
    const auto& list = open<AffirmationMyPanel>()->list();
    const ItemRenderer* row = list.rowAt(0);
    ASSERT_TRUE(row);
    const QString shown = row->findChild<TextField*>()->block().layout().text();
    EXPECT_TRUE(shown.startsWith("many words many"));
    EXPECT_TRUE(shown.endsWith(u'…'));

    const QRectF view = list.boundsIn(nullptr);
    EXPECT_TRUE(view.contains(row->icon()->boundsIn(nullptr)));
    ASSERT_TRUE(list.rowAt(1));
    EXPECT_TRUE(view.contains(list.rowAt(1)->boundsIn(nullptr)));
    tap(list.rowAt(1));
    EXPECT_EQ(pickedText(), "Older");
}

TEST_F(CatalogueBrowsers, AScrollThatBeganOnADeleteIconDoesNotTurnTheNextPickIntoADeletion)
{
    for (int number = 0; number < 12; ++number)
        record({QString("Text %1").arg(number)});
    const auto& list = open<AffirmationMyPanel>()->list();

    // With twelve texts numbered from 0 and the newest first, row 5 holds number 11 - 5 = 6, the
    // one expected at the end.
    const QPointF icon = centerOnStage(list.rowAt(5)->icon());
    drag(icon, icon - QPointF(0, 100), 1);
    // Lets the glide end so that the next touch picks a row. If the press on the icon were still
    // remembered, this pick would ask for a deletion instead.
    advance(3);
    ASSERT_GT(list.scrollPosition(), 0);
    tap(list.rowAt(5));
    EXPECT_EQ(find<AlertPanelTwoButtons>(), nullptr);
    EXPECT_EQ(pickedText(), "Text 6");
}

}  // namespace
}  // namespace pictureboard
