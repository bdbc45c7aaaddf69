/*
 * Saves, reopens, overwrites and deletes boards through the user interface, and compares what the
 * board shows with the rows in LoadData::userTemplates and the files that those rows name. Tests
 * restart the application where the result has to come from the disk and not from memory. Rows
 * stand with the latest save first, so index 0 is the board just saved. The later tests make
 * storage refuse a write, by a full disk, a database that can only be read or a lock, and expect a
 * toast with the reason and the old rows unchanged.
 */
#include "browsers/PictureTile.h"
#include "browsers/templates/TemplatePanel.h"
#include "data/LoadData.h"
#include "data/stores/UserFiles.h"
#include "dialogs/save/SavePanel.h"
#include "elements/Picture.h"
#include "kit/buttons/Button.h"
#include "kit/lists/ItemRenderer.h"
#include "kit/lists/ListBase.h"
#include "platform/SqlSession.h"
#include "platform/Storage.h"
#include "support/app/SavingJourney.h"
#include "support/controls/TestScreen.h"
#include "support/data/LoadedData.h"
#include "support/data/MainForTests.h"
#include "support/platform/FullDisk.h"

namespace pictureboard {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Both comparisons in the first test use this one value, so that their limits, 0.02 and 0.0005,
// measure the same kind of difference.
constexpr int kFaintStep = 24;

// Keeps the order of the rows, which the tests check with ElementsAre along with the names.
QStringList savedNames()
{
    QStringList names;
    for (const UserTemplateRow& row : LoadData::userTemplates)
        names << row.name;
    return names;
}

// Goes through one save that must succeed and stay local, and takes its toast away so that a later
// takeToast() does not find it. With a saved template open, SAVE_TMPL overwrites that one and
// SAVE_TMPL_NEW adds another. Tests of failing saves do these steps themselves, because they
// expect other toasts.
void saveAs(SavingJourney& app, const QString& name, const char* buttonKey = "SAVE_TMPL",
            const QString& password = {})
{
    app.openSaveDialog();
    app.fillIn(name, password);
    app.tapText(loc(buttonKey));
    EXPECT_EQ(app.takeToast(), loc("WND_CONGRAT_SAVED"));
    app.closeDialog();
}

// Puts the symbol on the board directly, without the picture browser. Each call adds one more, so
// the number of elements tells which state of a board was saved.
void addSymbol(Journey& app)
{
    app.board().placeElement(std::make_unique<Picture>("01_00"), {400, 300});
}

TEST(SavingTest, ABoardOfEveryKindComesBackTheSameBehindItsPassword)
{
    SavingJourney app;
    app.composeEveryKind();
    saveShot(app, "composed");
    const QImage composed = app.screenshot();
    saveAs(app, "Everything", "SAVE_TMPL", "sesame");
    // A save also gives the device a photo of the board. It is compared with the screen as it was
    // before the dialog opened.
    ASSERT_EQ(app.device.addedPhotos.size(), 1);
    EXPECT_LT(differingShare(app.device.addedPhotos[0], composed, kFaintStep), 0.02)
        << "all but the corner menu";

    app.restart();
    // The list must not give away a board with a password, so its row names a fixed picture
    // instead of a preview of the content.
    EXPECT_EQ(LoadData::userTemplates.at(0).image, kProtectedPreview);
    app.pickSaved(0);
    app.type("sesame");
    app.tapText("OK");
    saveShot(app, "reopened");
    // Much stricter than the photo's limit, as the same screen is compared with itself: of the
    // 1,024,000 pixels of a 1280 × 800 stage, fewer than 512 may differ.
    EXPECT_LT(differingShare(app.screenshot(), composed, kFaintStep), 0.0005);
}

TEST(SavingTest, ATemplateIsOverwrittenSavedAsNewAndDeleted)
{
    SavingJourney app;
    addSymbol(app);
    saveAs(app, "First");
    const QString uid = LoadData::userTemplates.at(0).uid;

    app.pickSaved(0);
    addSymbol(app);
    saveAs(app, "Changed");
    EXPECT_THAT(savedNames(), ElementsAre("Changed"));
    // The row was overwritten in place: it has a new name but the same uid, which is also the name
    // of the table with its elements.
    EXPECT_EQ(LoadData::userTemplates[0].uid, uid);

    addSymbol(app);
    saveAs(app, "Copy", "SAVE_TMPL_NEW");
    app.restart();
    EXPECT_THAT(savedNames(), ElementsAre("Copy", "Changed"));
    app.pickSaved(1);
    // "First" was saved with one symbol, "Changed" with two and "Copy" with three. Two here means
    // that saving the copy left the template it came from alone.
    EXPECT_EQ(app.board().sceneElements().size(), 2);

    // The template that is open is deleted, and comes back with the next save.
    app.pick(MenuCommand::Templates);
    // The panel has the built-in templates in its first list and the user's in the last. Row 1 is
    // "Changed", since "Copy" was saved after it.
    app.tap(findAll<ListBase>(app.topPopUp()).back()->rendererAt(1));
    app.waitForSlide();
    // The icon's bounds are taken in stage coordinates, and the tap lands 20 to the left of its
    // top right corner and 20 below.
    app.tap(findIcon("btn_delete")->boundsIn(nullptr).topRight() + QPointF(-20, 20));
    EXPECT_THAT(savedNames(), ElementsAre("Copy"));
    app.back();
    saveAs(app, "Back");
    EXPECT_THAT(savedNames(), ElementsAre("Back", "Copy"));
}

/// Every file of the storage folder that the row names.
QStringList filesNamedBy(const UserTemplateRow& row)
{
    // A board's files are its preview, named in the row, and the sources of its elements, in the
    // table named by its uid. That name needs quoting, because a uid such as 0A1B2C3D-4E5 is not a
    // plain SQL identifier. Sources that are not storage addresses, such as the names of built-in
    // symbols, are dropped at the end.
    QStringList files{row.image};
    for (const QSqlRecord& element : queryUserDatabase("SELECT source FROM " + quoteIdentifier(row.uid)))
        files << element.value(0).toString();
    files.removeIf([](const QString& address) { return !isStorageAddress(address); });
    return files;
}

/// Every file of the storage folder that a row of the user database names.
QStringList namedOwnFiles()
{
    // A file that two boards name is listed twice, which does no harm where each entry is only
    // checked for existence.
    QStringList files;
    for (const UserTemplateRow& row : LoadData::userTemplates)
        files << filesNamedBy(row);
    return files;
}

TEST(SavingTest, TheDrawingOfAnOpenTemplateThatIsDeletedIsSavedWithTheBoardAgain)
{
    SavingJourney app;
    app.pick(MenuCommand::Drawing);
    app.drag({200, 300}, {500, 300});
    app.tapIcon("btn_save");
    saveAs(app, "Sketch");
    app.restart();
    app.pickSaved(0);
    // Looked up at each use, because a restart and the opening of a template put new elements on
    // the board.
    const auto drawing = [&] { return app.board().childrenOfType<Picture>().at(0); };
    const QString file = drawing()->texName();
    ASSERT_TRUE(isStorageAddress(file));

    app.pick(MenuCommand::Templates);
    app.tap(findAll<ListBase>(app.topPopUp()).back()->rendererAt(0));
    app.waitForSlide();
    app.tap(findIcon("btn_delete")->boundsIn(nullptr).topRight() + QPointF(-20, 20));
    EXPECT_THAT(savedNames(), IsEmpty());
    app.back();
    EXPECT_TRUE(fileExists(file)) << "the board shows it";
    // The deleted template has no row left to overwrite, so this save adds one, and the next adds
    // a second with the same drawing. Each row must then name files that exist.
    saveAs(app, "Sketch again");
    saveAs(app, "Sketch once more", "SAVE_TMPL_NEW");

    app.restart();
    ASSERT_THAT(savedNames(), ElementsAre("Sketch once more", "Sketch again"));
    for (const QString& named : namedOwnFiles())
        EXPECT_TRUE(fileExists(named)) << named.toStdString();
    app.pickSaved(1);
    EXPECT_TRUE(drawing()->texture()) << "the drawing is shown";

    // A file that went behind the program's back is written again from the drawing that the board shows.
    ASSERT_TRUE(removeFile(drawing()->texName()));
    saveAs(app, "Sketch rewritten");
    // The rewritten drawing goes to a new address. The element on the board and the saved row both
    // have to follow, or the next start would look for a file that is gone.
    EXPECT_NE(drawing()->texName(), file);
    EXPECT_TRUE(fileExists(drawing()->texName()));
    QStringList sources;
    for (const QSqlRecord& row :
         queryUserDatabase("SELECT source FROM " + quoteIdentifier(LoadData::userTemplates[0].uid)))
        sources << row.value(0).toString();
    EXPECT_THAT(sources, testing::Contains(drawing()->texName()));
}

/// Puts a link to a picture outside the storage folder in the place of one of its files.
void linkInPlaceOf(const QString& address, const QString& outside)
{
    // The file has to go first, as QFile::link() does not replace an existing one. The link stands
    // at the storage path and points to the outside picture.
    ASSERT_TRUE(removeFile(address));
    ASSERT_TRUE(QFile::link(outside, *localPath(address)));
}

/// All the texts of the toasts that are up, which are tapped away.
QStringList takeToasts(SavingJourney& app)
{
    // An empty text means that no toast is up, which ends the loop.
    QStringList texts;
    for (QString text = app.takeToast(); !text.isEmpty(); text = app.takeToast())
        texts << text;
    return texts;
}

TEST(SavingTest, ALinkInThePlaceOfAPictureIsShownAsMissingNamedOnceAndNeverSavedAgain)
{
    SavingJourney app;
    const QString outside = app.home.path() + "/theirs.png";
    QImage theirs(64, 48, QImage::Format_RGB32);
    theirs.fill(Qt::red);
    ASSERT_TRUE(theirs.save(outside));
    addSymbol(app);
    const QString ownPicture = newOwnPictureAddress();
    ASSERT_TRUE(writeOwnPicture(ownPicture, theirs.scaled(80, 60)));
    app.board().placeElement(std::make_unique<Picture>(ownPicture), {600, 200});
    app.pick(MenuCommand::Drawing);
    app.drag({200, 500}, {500, 600});
    app.tapIcon("btn_save");
    saveAs(app, "Linked");
    // The drawing was put on the board last, after the symbol and the user's own picture, so it is
    // the last child.
    const auto drawing = [&] { return app.board().childrenOfType<Picture>().back(); };

    // A drawing that the board shows is written again.
    const QString firstFile = drawing()->texName();
    // The element still holds its image, so the save can write it to a new file instead of writing
    // through the link.
    linkInPlaceOf(firstFile, outside);
    saveAs(app, "Linked again");
    EXPECT_NE(drawing()->texName(), firstFile);
    EXPECT_THAT(filesNamedBy(LoadData::userTemplates.at(0)), testing::Contains(drawing()->texName()));
    // One address for each way in which a row names a file: a picture of the user's, a drawing and
    // the preview.
    const QStringList links{ownPicture, drawing()->texName(), LoadData::userTemplates.at(0).image};
    // The links are made while the application is down, so that the next start has to read those
    // places from the disk and cannot show images it still holds.
    app.quit();

    for (const QString& address : links)
        linkInPlaceOf(address, outside);
    ASSERT_TRUE(app.start());
    app.pick(MenuCommand::Templates);
    const auto* tile = dynamic_cast<const PictureTile*>(
        findAll<ListBase>(app.topPopUp<TemplatePanel>()).back()->rendererAt(0));
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->isUnreadable());
    QStringList toasts = takeToasts(app);
    // The first tap selects the tile and the second opens the template, which makes the program
    // read the other two links.
    app.tap(tile);
    app.tap(tile);
    toasts += takeToasts(app);
    EXPECT_EQ(toasts.size(), links.size()) << "one after another, so that none hides another";
    for (const QString& address : links) {
        const QString place = *localPath(address);
        // The preview is met in the list and the pictures on the board, yet each place is named in
        // exactly one toast.
        EXPECT_EQ(toasts.filter(place).size(), 1) << "named once: " << place.toStdString();
    }
    for (const QString& toast : toasts)
        EXPECT_TRUE(toast.startsWith(loc("NOT_A_FILE_LEFT_ALONE").section("%1", 0, 0)))
            << toast.toStdString();

    // What a link stands for is missing, and goes from the board as a missing picture does.
    app.openSaveDialog();
    app.fillIn("Through links");
    app.tapText(loc("SAVE_TMPL"));
    // While missing pictures are still on the board, a save is refused, so that it cannot store a
    // board with gaps.
    EXPECT_EQ(app.takeToast(), loc("FAILED_SAVE") + ' ' + loc("REASON_PICTURE_MISSING"));
    app.closeDialog();
    // Once this interval has passed, the two missing pictures leave the board. Of its three
    // elements only the symbol remains, and the board can be saved again.
    app.advance(std::chrono::duration<double>(Main::INTERVAL_REMOVE_PICTURE).count());
    EXPECT_EQ(app.board().sceneElements().size(), 1);
    saveAs(app, "Without links");
    for (const QString& address : links) {
        EXPECT_FALSE(filesNamedBy(LoadData::userTemplates.at(0)).contains(address)) << address.toStdString();
        // The new row names none of the three addresses, and the program has neither deleted nor
        // overwritten the links there.
        EXPECT_TRUE(QFileInfo(*localPath(address)).isSymLink()) << "left alone";
    }
    EXPECT_EQ(takeToasts(app), QStringList());
}

TEST(SavingTest, ABuiltInTemplateIsSavedAsTheUsersOwn)
{
    SavingJourney app({.size = {800, 480}, .locale = "ru"});
    // Pretends that a saved template was open before. Opening a built-in one has to clear that, or
    // the dialog would offer to save as new beside an overwrite; the check for SAVE_TMPL_NEW below
    // looks for this.
    MainForTests::run().TEMPLATE = "an earlier one";
    app.pick(MenuCommand::Templates);
    const ItemRenderer* tile = findAll<ListBase>(app.topPopUp()).front()->rendererAt(0);
    app.tap(tile);
    app.tap(tile);
    EXPECT_EQ(Main::BG, LoadData::builtinTemplates[0].bgimage);
    EXPECT_GT(app.board().sceneElements().size(), 3);

    app.openSaveDialog();
    EXPECT_EQ(findText(loc("SAVE_TMPL_NEW")), nullptr);
    app.fillIn("Моя доска");
    app.tapText(loc("SAVE_TMPL"));
    EXPECT_THAT(savedNames(), ElementsAre("Моя доска"));
}

TEST(SavingTest, ADatabaseWrittenByHandOpensWithItsClearPassword)
{
    SavingJourney app;
    queryUserDatabase(R"(CREATE TABLE "0A1B2C3D-4E5" (id INTEGER PRIMARY KEY AUTOINCREMENT, type VARCHAR,
        typesymbol VARCHAR, source VARCHAR, xpos INTEGER, ypos INTEGER, width INTEGER, height INTEGER,
        fliphor INTEGER, flipver INTEGER, scalex FLOAT, scaley FLOAT, rotation FLOAT, depth INTEGER,
        name VARCHAR, fontFamily VARCHAR, fontWeight VARCHAR, fontStyle VARCHAR, fontSize INTEGER,
        color INTEGER, filtertype INTEGER, filtercolor INTEGER, filtersize INTEGER, filtersat FLOAT,
        filtercon FLOAT, filterbri FLOAT, filterhue FLOAT))");
    queryUserDatabase(R"(INSERT INTO "0A1B2C3D-4E5" VALUES (1, 'Picture', 'local-app', '04_00', 160, 100, 128,
        128, 1, 0, 0.5, 0.5, 0, 0, 'null', 'null', 'null', 'null', 0, 0, 0, 0, 0, 0, 0, 0, 0))");
    queryUserDatabase(
        R"(INSERT INTO usertemplates (name, desc, image, uid, date, bgimage, width, height, pass)
        VALUES ('Old', '', 'assets/protected.jpg', '0A1B2C3D-4E5', 'sdf', '255', 640, 400, 'Abc'))");
    app.restart();

    app.pickSaved(0);
    // The space at the end makes the password wrong: the first Return opens nothing, and the same
    // field is then corrected with Backspace. The toast of the failed try is read only after that.
    app.type("Abc ");
    app.key(Qt::Key_Return);
    EXPECT_THAT(app.board().sceneElements(), IsEmpty());
    app.key(Qt::Key_Backspace);
    app.key(Qt::Key_Return);
    EXPECT_EQ(app.takeToast(), loc("PASS_ERROR"));

    ASSERT_EQ(app.board().sceneElements().size(), 1);
    // The row was saved for a board of 640 × 400. On a stage twice that size, its position of 160,
    // 100 becomes 320, 200.
    EXPECT_EQ(app.board().sceneElements()[0]->position(), QPointF(320, 200));
    // The background is stored as a decimal number in text: '255' is 0x0000FF, a pure blue.
    EXPECT_EQ(app.pixel({900, 600}), 0x0000FF);
}

TEST(SavingTest, AFailedSaveSaysSoAndLosesNothing)
{
    SavingJourney app;
    addSymbol(app);
    saveAs(app, "Old");
    app.pickSaved(0);
    app.composeEveryKind();
    {
        // The disk counts as full only while this object lives, so the block has to enclose the
        // whole save and end before the toasts are checked.
        const FullDisk full(0);
        app.pick(MenuCommand::Save);
        app.advance(1);
    }
    const QString noSpace = loc("FAILED_SAVE") + ' ' + loc("REASON_NO_SPACE");
    EXPECT_EQ(app.takeToast(), noSpace);
    // With a template open, the menu command saves without a dialog, and its failure does not open
    // one either.
    EXPECT_EQ(app.topPopUp(), nullptr);

    app.openSaveDialog();
    app.fillIn("New");
    {
        const FullDisk full(0);
        app.tapText(loc("SAVE_TMPL"));
    }
    EXPECT_EQ(app.takeToast(), noSpace);
    EXPECT_THAT(savedNames(), ElementsAre("Old"));

    // The same dialog tries again with the name still filled in, now that there is room.
    app.tapText(loc("SAVE_TMPL"));
    app.restart();
    EXPECT_THAT(savedNames(), ElementsAre("New"));
    app.pickSaved(0);
    // The board holds the symbol it was opened with and the six elements of composeEveryKind().
    // Two failed saves have lost none of them.
    EXPECT_EQ(app.board().sceneElements().size(), 7);
}

TEST(SavingTest, ADatabaseThatCanOnlyBeReadIsNamedAtStartAndEveryWriteSaysWhyItFailed)
{
    SavingJourney app;
    addSymbol(app);
    saveAs(app, "Old");
    EXPECT_EQ(app.takeToast(), "") << "a database that takes writes goes unmentioned";
    app.quit();

    // A file format newer than SQLite's own for writing, which makes SQLite only read it, whoever runs it.
    const QString database = *localPath("app-storage:/en/db/user.db");
    QFile file(database);
    // The place of the write version in the header of an SQLite file, where 1 and 2 are in use.
    // The read version is the byte after it and stays as it was, so the database can still be
    // opened and read.
    constexpr int kWriteVersion = 18;
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.seek(kWriteVersion) && file.putChar(3));
    file.close();
    ASSERT_TRUE(app.start());
    EXPECT_EQ(app.takeToast(), loc("READ_ONLY_FILE").arg(database)) << "its folder takes writes";
    // The start names the file once, not again for each thing it might have written.
    EXPECT_EQ(app.takeToast(), "");

    const QString notWritable = loc("REASON_FILE_NOT_WRITABLE").arg(database);
    addSymbol(app);
    app.openSaveDialog();
    app.fillIn("New");
    app.tapText(loc("SAVE_TMPL"));
    EXPECT_EQ(app.takeToast(), loc("FAILED_SAVE") + ' ' + notWritable);
    app.closeDialog();

    app.pick(MenuCommand::Templates);
    app.tap(findAll<ListBase>(app.topPopUp()).back()->rendererAt(0));
    app.waitForSlide();
    app.tap(findIcon("btn_delete")->boundsIn(nullptr).topRight() + QPointF(-20, 20));
    EXPECT_EQ(app.takeToast(), loc("FAILED_DELETE") + ' ' + notWritable);
    // The row stays in the list when the database refuses the delete, so the list goes on showing
    // what is stored.
    EXPECT_THAT(savedNames(), ElementsAre("Old"));
}

TEST(SavingTest, ASaveThatWaitsForTheDatabaseLeavesTheButtonsEnabledAndThenSaysItFailed)
{
    SavingJourney app;
    addSymbol(app);
    saveAs(app, "Old");
    app.pickSaved(0);
    addSymbol(app);
    app.openSaveDialog();
    app.fillIn("New");
    std::vector<const Button*> saveButtons;
    for (const Button* button : findAll<Button>(app.topPopUp<SavePanel>())) {
        if (button->text() == loc("SAVE_TMPL") || button->text() == loc("SAVE_TMPL_NEW"))
            saveButtons.push_back(button);
    }
    // Both buttons are there because a saved template is open. The pointers are used again after
    // the failure, which works because the dialog stays open.
    ASSERT_EQ(saveButtons.size(), 2);

    SqlSession other(*localPath("app-storage:/en/db/user.db"));
    // An exclusive transaction on a second connection keeps the application's writes out until the
    // COMMIT below.
    ASSERT_TRUE(other.execute("BEGIN EXCLUSIVE"));
    // Lets the tap return while the save is still waiting for the lock, so that the buttons can be
    // looked at in the meantime. Afterwards settle() lets the save come to its end.
    app.setWaitsForWork(false);
    app.tap(saveButtons[0]);
    for (const Button* button : saveButtons)
        EXPECT_TRUE(button->isEnabled());
    app.setWaitsForWork(true);
    app.settle();
    EXPECT_EQ(app.takeToast(), loc("FAILED_SAVE") + ' ' + loc("REASON_BUSY"));
    ASSERT_TRUE(other.execute("COMMIT"));

    EXPECT_THAT(savedNames(), ElementsAre("Old"));
    // The same button succeeds once the lock is gone. It overwrites "Old", so a single row is
    // left, with both symbols.
    app.tap(saveButtons[0]);
    EXPECT_EQ(app.takeToast(), loc("WND_CONGRAT_SAVED"));
    app.restart();
    EXPECT_THAT(savedNames(), ElementsAre("New"));
    app.pickSaved(0);
    EXPECT_EQ(app.board().sceneElements().size(), 2);
}

}  // namespace
}  // namespace pictureboard
