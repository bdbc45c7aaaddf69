/*
 * Runs whole application starts against a small set of shipped files and checks what gets
 * installed into app-storage, what is read into LoadData, and what survives updates and damage.
 * Paths without a scheme name the shipped files, and app-storage paths name the installed copies.
 * The catalogue may be replaced from the shipped one at any time it is outdated or damaged,
 * whereas the user database holds the user's own data and is only reported when it cannot be read.
 */
#include "data/LoadData.h"

#include "data/Main.h"
#include "platform/KeyValueStore.h"
#include "platform/Storage.h"
#include "support/data/LoadedData.h"
#include "support/data/SmallApplication.h"
#include "support/platform/FullDisk.h"
#include "support/platform/Waiting.h"

#include <QDir>

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace pictureboard {
namespace {

const QString kCatalogue = "app-storage:/en/db/symbol.db";
const QString kUserDatabase = "app-storage:/en/db/user.db";
const QString kPicture = "app-storage:/assets/symbols/1x/01/01_07.png";

class LoadDataTest : public testing::Test, public SmallApplication {
protected:
    // Changes the shipped files alone; an installed copy stays as it is until a start replaces it.
    void shipNewCatalogue()
    {
        for (const QString& locale : Main::EDITIONS)
            edit(locale + "/db/symbol.db", "UPDATE affirm SET text = 'New'");
        EXPECT_TRUE(writePath(*localPath("assets/symbols/1x/01/01_07.png"), "redrawn"));
    }

    /// Not a database, empty, cut short, and damaged on the last page alone.
    static QList<QByteArray> damagedForms(const QByteArray& whole)
    {
        // The last form keeps the full length, so comparing sizes would not reveal the damage. The
        // file must hold at least one page of 4096 bytes.
        constexpr int kPage = 4096;
        return {"rubbish", "", whole.left(whole.size() / 2), whole.chopped(kPage) + QByteArray(kPage, 'x')};
    }
};

TEST_F(LoadDataTest, TheFirstStartInstallsAndReads)
{
    edit("en/db/user.db", "INSERT INTO usertemplates (name) VALUES ('A'), ('B')");
    ASSERT_TRUE(start());

    EXPECT_EQ(storedValue("version"), "1");
    ASSERT_EQ(LoadData::symbols.size(), 11);
    // Picture 06 is read from the shipped assets, while 07 is installed into the storage.
    EXPECT_EQ(LoadData::symbols[6].file, "assets/symbols/1x/01/01_06.png");
    EXPECT_EQ(LoadData::symbols[7].file, kPicture);
    EXPECT_THAT(
        filesIn("app-storage:/assets"),
        testing::UnorderedElementsAre(kPicture, QString("app-storage:/assets/symbols/1x/01/01_08_a.xml")));
    ASSERT_EQ(LoadData::symbolsCat.size(), 3);
    EXPECT_EQ(LoadData::symbolsCat[1].title, "Group 2");
    EXPECT_EQ(LoadData::symbolsCat[1].file, "assets/symbols/1x/02/02_00.png");
    EXPECT_EQ(LoadData::builtinTemplates[0].pass, 1);
    // Templates are listed newest first, so B comes before A. Its missing password is read as an
    // empty text.
    EXPECT_EQ(LoadData::userTemplates[0].name, "B");
    EXPECT_EQ(LoadData::userTemplates[0].pass, "");
}

TEST_F(LoadDataTest, OnlyANewVersionReplacesTheCataloguesAndNothingReplacesTheUsersData)
{
    ASSERT_TRUE(start("1", "ru"));
    ASSERT_TRUE(start("1"));
    Main::saveOpt(Option::Background, "st_1");
    shipNewCatalogue();

    // The version is unchanged, so the new shipped catalogue is not looked at yet.
    ASSERT_TRUE(start("1"));
    EXPECT_EQ(LoadData::affirmations[0].text, "I am well");
    // An edition that another release adds.
    for (const QString file : {"/db/symbol.db", "/db/user.db"})
        ASSERT_TRUE(copyFile("app-storage:/ru" + file, "app-storage:/de" + file));

    ASSERT_TRUE(start("2"));
    EXPECT_EQ(LoadData::affirmations[0].text, "New");
    EXPECT_EQ(*readFile(kPicture), "redrawn");
    EXPECT_EQ(Main::BG, "st_1");
    // The update installs the catalogue of the edition being started and removes those of the
    // others, which would otherwise stay at the old version. Their user databases remain.
    for (const QString edition : {"ru", "de"}) {
        EXPECT_FALSE(fileExists("app-storage:/" + edition + "/db/symbol.db")) << "outdated";
        EXPECT_TRUE(fileExists("app-storage:/" + edition + "/db/user.db"));
    }

    // The removed catalogue is installed from the new shipped one when its edition is next
    // started.
    ASSERT_TRUE(start("2", "ru"));
    EXPECT_EQ(LoadData::affirmations[0].text, "New");
}

TEST_F(LoadDataTest, AnInterruptedUpdateIsFinishedByTheNextStart)
{
    ASSERT_TRUE(start("1"));
    shipNewCatalogue();
    {
        const FullDisk disk(1000);
        EXPECT_TRUE(start("2").failure().message.contains("symbol.db"));
    }
    // This works only if the failed start did not record version 2 as installed; otherwise the old
    // catalogue would pass for current.
    ASSERT_TRUE(start("2"));
    EXPECT_EQ(LoadData::affirmations[0].text, "New");
}

TEST_F(LoadDataTest, ADamagedCatalogueAndLostPicturesAreInstalledAgain)
{
    const QByteArray whole = *readFile("en/db/symbol.db");
    for (const QByteArray& damaged : damagedForms(whole)) {
        ASSERT_TRUE(writeFile(kCatalogue, damaged));
        // The pictures are lost in two ways, missing or cut short, and come back together with the
        // catalogue.
        ASSERT_TRUE(damaged.isEmpty() ? removeFile(kPicture) : writeFile(kPicture, "pic"));
        // From the second round on the version is already stored, so the damage itself has to
        // cause the installation.
        ASSERT_TRUE(start());
        EXPECT_EQ(*readFile(kCatalogue), whole);
        EXPECT_EQ(*readFile(kPicture), "picture");
    }
}

TEST_F(LoadDataTest, ADamagedUserDatabaseIsNamedAndLeftAlone)
{
    edit("en/db/user.db", "CREATE TABLE board (type); INSERT INTO board VALUES ('Picture')");
    for (const QByteArray& damaged : damagedForms(*readFile("en/db/user.db"))) {
        ASSERT_TRUE(writeFile(kUserDatabase, damaged));
        const auto started = start();
        ASSERT_FALSE(started);
        EXPECT_TRUE(started.failure().message.startsWith(*localPath(kUserDatabase)));
        // Work still running after the failed start could touch the file later, so the comparison
        // waits for it.
        waitForPendingWork();
        EXPECT_EQ(*readFile(kUserDatabase), damaged);
    }
}

TEST_F(LoadDataTest, AUserDatabaseThatIsNotAFileIsNamedAndLeftAlone)
{
    const QString database = *localPath(kUserDatabase);
    const QString pipe = home.path() + "/pipe";
    // Opening a pipe for reading blocks until something writes to it, so a start that opened it
    // would hang here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // The links and the folder made below need en/db to exist in the storage.
    ASSERT_TRUE(writeFile(kCatalogue, *readFile("en/db/symbol.db")));
    const auto startWith = [&](const std::function<bool()>& makeIt) {
        // Two removals are needed: this one clears a folder, and QFile::remove clears a link.
        std::ignore = QDir(database).removeRecursively();
        QFile::remove(database);
        EXPECT_TRUE(makeIt());
        const auto started = start();
        EXPECT_FALSE(started);
        waitForPendingWork();
        return started ? Failure{} : started.failure();
    };
    for (const auto& makeIt :
         std::vector<std::function<bool()>>{[&] { return QFile::link(pipe, database); },
                                            [&] { return QFile::link(home.path() + "/missing", database); },
                                            [&] { return QDir().mkdir(database); }}) {
        const Failure failure = startWith(makeIt);
        EXPECT_EQ(failure.cause, FailureCause::NotAFile) << failure.message.toStdString();
        EXPECT_EQ(failure.place, database);
    }
    EXPECT_FALSE(QFileInfo(pipe).isFile());
    // Opening the dangling link for writing would have created its target.
    EXPECT_FALSE(QFileInfo::exists(home.path() + "/missing"));
}

TEST(ShippedData, EverySymbolsPictureIsWhereItIsLookedFor)
{
    for (const auto& [stage, locale] : {std::pair{QSize(1280, 800), "en"}, {QSize(2560, 1600), "ru"}}) {
        const LoadedData data(stage, locale);
        EXPECT_EQ(Main::STARTS_APP, 1);
        // BADGE_CATEGORY is used as an index, so the list must be longer than it.
        EXPECT_GT(LoadData::symbolsCat.size(), Main::BADGE_CATEGORY);
        for (const SymbolItem& symbol : LoadData::symbols)
            EXPECT_TRUE(fileExists(symbol.file)) << symbol.file.toStdString();
    }
}

}  // namespace
}  // namespace pictureboard
