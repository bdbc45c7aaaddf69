/*
 * Takes the application through its start, from the splash and the tip to the board or to the
 * failure screen. Many tests follow one pattern: a Journey starts the complete application, quits
 * it, changes a file or a setting, and starts it again to see how it copes. The catalogue may be
 * installed anew over an old or damaged one, while the user's database is kept as it is. The last
 * test lets the clock run until the reminder is due.
 */
#include "app/start/FailureScreen.h"
#include "data/LoadData.h"
#include "data/Main.h"
#include "display/Image.h"
#include "display/assets/TextureAtlas.h"
#include "display/text/TextBlock.h"
#include "display/text/TextField.h"
#include "display/time/Random.h"
#include "kit/ImageLoader.h"
#include "kit/ranges/ProgressBar.h"
#include "platform/ImageLoading.h"
#include "platform/Storage.h"
#include "services/LinkLists.h"
#include "support/app/Journey.h"
#include "support/data/LoadedData.h"

namespace pictureboard {
namespace {

using testing::Contains;
using testing::HasSubstr;

const QString kUserDatabase = storageAddress("en/db/user.db");
const QString kCatalogue = storageAddress("en/db/symbol.db");

TEST(Start, TheFirstStartInstallsTheEditionAndArrivesAtTheBoard)
{
    for (const QString& locale : Main::EDITIONS) {
        Journey app({.locale = locale, .firstStart = true});
        EXPECT_EQ(Main::STARTS_APP, 1);
        EXPECT_TRUE(fileExists(storageAddress(locale + "/db/user.db")));
        EXPECT_FALSE(LoadData::symbols.isEmpty());
        // The menu has its English title in the English edition and a different one in the others.
        EXPECT_EQ(menuTitle(Menu::Open) == "Open", locale == "en");
        EXPECT_FALSE(shownTexts().contains(loc("PREP_GRAPH")));
    }
}

TEST(Start, TheSplashGivesWayToATipWithItsPicture)
{
    Journey app;
    app.launch();
    // At once, for as long as the fonts and the tip's picture take to come.
    const auto* splash = find<Image>();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->size(), QSizeF(Main::stageSize()));
    EXPECT_LT(differingShare(splash->texture().image(), *readImage("assets/start/splash.jpg"), 2), 0.01);

    // Scaled by 11 this gives 7.5, which is cut down to 7, hence the text ARR7 and the picture _7.
    // The half keeps the value clear of a rounding error at either end of the step.
    setRandomSource([] { return 7.5 / 11; });
    ASSERT_TRUE(app.advanceUntil([&] { return find<ProgressBar>() != nullptr; }));
    EXPECT_EQ(shownTexts(), QStringList({loc("ARR7"), loc("PREP_GRAPH")}));
    const auto tips = TextureAtlas::read("assets/start/atlas.png", "assets/start/atlas.xml");
    EXPECT_EQ(find<ImageLoader>()->texture().image(), tips->texture("_7").image());
    EXPECT_EQ(find<ProgressBar>()->value(), 1);
}

TEST(Start, AWindowSmallerThanTheSmallestStageShowsThatStageFittedInIt)
{
    Journey app({.size = {400, 240}});
    // The stage is at least 400 high, and the window's ratio of 5 to 3 makes it 666.7 wide,
    // rounded to 667.
    EXPECT_EQ(app.stage().size(), QSize(667, 400));
    EXPECT_EQ(Main::STAGE_WIDTH, 667);
    EXPECT_EQ(app.stageWindow().pixelSize(), QSize(400, 240));
    // It fills the window but for less than a pixel.
    EXPECT_EQ(app.stageWindow().fit().area().toAlignedRect(), QRect(0, 0, 400, 240));

    // A finger on the window reaches what it shows there.
    app.openMenu(Menu::Add);
    app.pick(MenuCommand::ClearBoard);
    EXPECT_NE(app.topPopUp(), nullptr);
}

TEST(Start, ARestartFindsTheLastWriteAndLeavesNothingOfTheRunBefore)
{
    Journey app;
    // Counted before the restart, as the new run may have no more objects alive than this one; a
    // higher number would mean that some outlived it.
    const int objects = liveDisplayObjects();
    // 65280 is 0x00FF00, the pure green that is read from the stage below.
    Main::saveOpt(Option::Background, "65280");
    app.restart();

    EXPECT_EQ(Main::STARTS_APP, 3);
    EXPECT_EQ(app.pixel({640, 400}), 0x00FF00u);
    EXPECT_LE(liveDisplayObjects(), objects);
}

TEST(Start, ANewVersionReplacesTheCatalogueAndKeepsTheUsersData)
{
    Journey app;
    const auto symbolCount = LoadData::symbols.size();
    queryUserDatabase("INSERT INTO myaffirm (text) VALUES ('Mine')");
    // The application is shut down before its database is changed from outside, and the next start
    // has to read the file anew.
    app.quit();
    ASSERT_TRUE(SqlSession(*localPath(kCatalogue)).execute("DELETE FROM symbols WHERE rowid > 3"));
    app.restart();
    // With the version unchanged the shortened catalogue stays, so the full count further down can
    // only come from the new version.
    EXPECT_EQ(LoadData::symbols.size(), 3);

    app.device.version = "1.1.0";
    app.restart();
    EXPECT_EQ(LoadData::symbols.size(), symbolCount);
    EXPECT_EQ(LoadData::myAffirmations.value(0).text, "Mine");
}

TEST(Start, ADamagedCatalogueIsInstalledAgainButADamagedUserDatabaseIsLeftAlone)
{
    // An SQLite file begins with a fixed header, which these bytes lack, so they cannot be opened
    // as a database.
    const QByteArray rubbish(8192, 'x');
    Journey app;
    app.quit();
    ASSERT_TRUE(writeFile(kCatalogue, rubbish));
    ASSERT_TRUE(app.start());
    EXPECT_FALSE(LoadData::symbols.isEmpty());

    app.quit();
    ASSERT_TRUE(writeFile(kUserDatabase, rubbish));
    ASSERT_FALSE(app.start());
    EXPECT_THAT(shownTexts().join(' ').toStdString(), HasSubstr("user.db"));
    // On the failure screen the back key quits at once, without the question that it asks at the
    // board.
    app.back();
    EXPECT_TRUE(app.device.exited);
    app.quit();
    // The bytes are the same as before, so the failed start wrote nothing into the user's file.
    EXPECT_EQ(*readFile(kUserDatabase), rubbish);
}

TEST(Start, AMissingFileIsNamedOnTheScreen)
{
    for (const QString lost :
         {"locale/localizations.en.csv", "assets/fonts/fonts.xml", "assets/theme/skins.png",
          "assets/start/atlas.xml", "assets/icons/1x/controls.png", "assets/icons/1x/drawing.xml",
          "ru/db/user.db"}) {
        Journey app;
        // The Journey has already started once with all files in place, so it is shut down before
        // one of them is taken away.
        app.quit();
        // The Russian database is needed only by the Russian edition, so the language follows the
        // file that is lost.
        app.settings.locale = lost.startsWith("ru/") ? "ru" : "en";
        app.home.useApplicationLacking(lost);

        const Result<> started = app.start();
        ASSERT_FALSE(started) << lost.toStdString();
        EXPECT_THAT(started.failure().message.toStdString(), HasSubstr(lost.toStdString()));
        EXPECT_THAT(shownTexts(find<FailureScreen>()), Contains(started.failure().message));
    }
}

TEST(Start, AFailedStartSaysWhyInTheUsersWordsAndInTheInterfaceFontAndQuits)
{
    struct Case {
        QString lost;           ///< A file of the application, or else the user database is emptied.
        QString reason;         ///< In the user's words; English when the texts are what is missing.
        const char* technical;  ///< The failure's own words, shown beneath.
    };
    const Case cases[] = {
        {"locale/localizations.en.csv", "A file of the application is missing.", "no such file"},
        {"", "REASON_DAMAGED", "no such table: options"},
        {"assets/icons/1x/drawing.xml", "REASON_MISSING", "is missing"},
    };
    for (const auto& [lost, reason, technical] : cases) {
        SCOPED_TRACE(lost.toStdString());
        Journey app;
        app.quit();
        // SQLite takes a file of no bytes for an empty database. It opens without an error, and
        // only the first query fails, for want of the table.
        if (lost.isEmpty())
            ASSERT_TRUE(writeFile(kUserDatabase, {}));
        else
            app.home.useApplicationLacking(lost);
        ASSERT_FALSE(app.start());

        // The first case gives a plain sentence and the others a key. A sentence has no entry
        // among the texts, so loc returns nothing and the sentence itself is expected.
        const QString words = loc(reason).isEmpty() ? reason : loc(reason);
        const std::string shown = shownTexts(find<FailureScreen>()).join('\n').toStdString();
        EXPECT_THAT(shown, HasSubstr(words.toStdString()));
        EXPECT_THAT(shown, HasSubstr(technical));
        for (const TextField* field : findAll<TextField>(find<FailureScreen>())) {
            // The glyph runs tell which font really draws the letters, so a substitute for a
            // missing font would show up here, even if the format named the right one.
            for (const QGlyphRun& run : field->block().layout().glyphRuns())
                EXPECT_EQ(run.rawFont().familyName().toStdString(), "Open Sans")
                    << field->text().toStdString();
        }
        app.tapText(loc("EXIT").isEmpty() ? "Exit" : loc("EXIT"));
        EXPECT_TRUE(app.device.exited);
    }
}

TEST(Start, TheFeedIsFetchedAtOnceAndTheReminderPostedLater)
{
    Journey app({.withSite = true});
    app.site->content.addSamples();
    // The samples were added after the first start, so it takes another one to fetch them.
    app.restart();
    EXPECT_FALSE(linkLists().appCollection().isEmpty());

    app.advance(119);
    EXPECT_TRUE(app.device.reminders.isEmpty());
    // Together with the 119 seconds before, this makes 121, so the reminder is pinned to the two
    // seconds around the two-minute mark.
    app.advance(2);
    EXPECT_EQ(app.device.reminders.size(), 1);
}

}  // namespace
}  // namespace pictureboard
