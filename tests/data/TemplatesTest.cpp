/*
 * Drives the storage of templates against a real storage folder and SQLite databases, from a plain
 * round trip to full disks, locked databases and killed processes. The helpers build a large
 * board, turn the asynchronous store calls into blocking ones and compare what is read back with
 * what was saved. The tests share the list in LoadData::userTemplates, which a save or a deletion
 * changes and which start() loads again from disk. Much of the file is about which previews and
 * drawings may be removed: one survives while a row names it or a FileHold covers it. Some tests
 * run themselves again in a second process over the same folder, so that two copies of the program
 * meet there.
 */
#include "data/stores/Templates.h"

#include "data/LoadData.h"
#include "data/Main.h"
#include "data/stores/FileHold.h"
#include "data/stores/UnusedFiles.h"
#include "data/stores/UserFiles.h"
#include "platform/Storage.h"
#include "support/data/LoadedData.h"
#include "support/data/SmallApplication.h"
#include "support/platform/FullDisk.h"
#include "support/platform/Waiting.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace pictureboard {
namespace {

const QString kUserDatabase = "app-storage:/en/db/user.db";
/// The drawing that the first element of board() shows.
const QString kDrawing = "app-storage:/mysymbols/my0A1B2C3D-4E5F-0000-0000-000000000000.png";

/// Two hundred elements, the first showing a drawing and the others carrying the board's name, in which no
/// two fields are alike.
TemplateDraft board(const QString& name, const QString& uid = "0A1B2C3D-4E5")
{
    TemplateDraft draft{.uid = uid,
                        .name = name,
                        .image = "app-storage:/boards/a.jpg",
                        .bgimage = "st_2",
                        .stage = {1280, 800}};
    for (int depth = 0; depth < 200; ++depth) {
        // The values are chosen to be damaged by careless storage: both kinds of quotes, a
        // Cyrillic letter and an emoji test quoting and encoding, 1.0 / 3 needs a full double to
        // come back equal, and "null", "true" and "false" have to stay text. The kind is depth %
        // 4, so each of the four occurs fifty times.
        draft.elements += {static_cast<ElementKind>(depth % 4),
                           "-35",
                           name + " 'a' \"б\" 🌞",
                           -1,
                           2,
                           3,
                           4,
                           true,
                           false,
                           -0.1,
                           1.0 / 3,
                           0.7,
                           depth,
                           "null",
                           "Times",
                           "true",
                           "false",
                           5,
                           0xFFEEDD,
                           {FilterType::Glow, 0x010203, 6, 0.2, -0.3, 0.4, -0.5}};
    }
    draft.elements[0].source = kDrawing;
    return draft;
}

// Takes the draft by value and adds the pixels under kDrawing, the address that the first element
// names. With them in the draft, save() leaves the drawing to saveTemplate instead of putting a
// file there beforehand.
TemplateDraft withDrawing(TemplateDraft draft)
{
    QImage drawing(4, 4, QImage::Format_ARGB32);
    drawing.fill(Qt::red);
    draft.drawings.insert(kDrawing, drawing);
    return draft;
}

/// Saves as the program does, which has written the preview and the drawings that a save keeps before their
/// rows name them.
Result<> save(const TemplateDraft& draft)
{
    // For board("Old") both addresses may get a file here, while for withDrawing(board("Old")) the
    // drawing is skipped because the draft carries it. value(0) gives an empty element for a draft
    // without elements, where indexing would be out of range. A file that exists is left alone, so
    // its contents and its age stay as a test made them.
    for (const QString& address : {draft.image, draft.elements.value(0).source}) {
        const bool ours = isPreviewAddress(address) || isOwnPictureAddress(address);
        if (ours && !draft.drawings.contains(address) && !fileExists(address))
            std::ignore = writeFile(address, "picture");
    }
    // Binding the draft leaves the context object and the callback of saveTemplate open; await
    // fills them in and returns the result once it has come.
    return await(std::bind_front(saveTemplate, draft));
}

/// Saves without writing anything first.
Result<> saveAsItIs(const TemplateDraft& draft)
{
    return await(std::bind_front(saveTemplate, draft));
}

Result<> remove(const UserTemplateRow& row)
{
    return await(std::bind_front(deleteTemplate, row));
}

// Takes rows of user templates and of built-in ones alike, since sampleOf turns either into what
// readTemplate expects.
Result<QList<ElementRow>> elementsOf(const auto& row)
{
    return await<QList<ElementRow>>(std::bind_front(readTemplate, sampleOf(row)));
}

class TemplatesTest : public testing::Test, public SmallApplication {
protected:
    TemplatesTest()
    {
        // Expectations are used because the ASSERT macros return from their function, which a
        // constructor does not allow. Waiting lets the reclaim that start() sets off finish, so
        // that it does not run into the files that a test then makes.
        EXPECT_TRUE(start());
        waitForPendingWork();
    }

    /// Expects the only template to be one of board()'s, whole, and gives its name.
    static QString wholeTemplate()
    {
        // value(0) yields an empty row when the list is empty, so a missing template is a failed
        // expectation and not a crash. The expected elements are built from the name in the row,
        // and 199 of the 200 carry that name in their source. A row named "New" beside elements of
        // "Old", or a mix of both, is therefore noticed.
        EXPECT_EQ(LoadData::userTemplates.size(), 1);
        const UserTemplateRow row = LoadData::userTemplates.value(0);
        const auto elements = elementsOf(row);
        EXPECT_TRUE(elements && *elements == board(row.name).elements);
        return row.name;
    }
};

TEST_F(TemplatesTest, ABoardComesBackAsItWasSaved)
{
    TemplateDraft draft = withDrawing(board("Plans"));
    draft.password = "secret";
    ASSERT_TRUE(save(draft));
    const auto listed = LoadData::userTemplates;

    // Starting again loads the list from the database. That it equals the list taken before shows
    // that the entry which the save put into memory is the one it stored.
    ASSERT_TRUE(start());
    EXPECT_EQ(wholeTemplate(), "Plans");
    EXPECT_EQ(LoadData::userTemplates, listed);
    // The hash cannot be written down beforehand, so the row is compared with its own and the next
    // check looks at its form alone.
    EXPECT_EQ(listed[0],
              (UserTemplateRow{"Plans", "", draft.image, draft.uid, "st_2", 1280, 800, listed[0].pass}));
    EXPECT_TRUE(listed[0].pass.startsWith("$argon2id$"));
    // Searches the raw bytes of the database, so the password would be found in whichever table it
    // had ended up.
    EXPECT_FALSE(readFile(kUserDatabase)->contains("secret"));
    EXPECT_TRUE(fileExists(draft.drawings.firstKey()));
}

TEST_F(TemplatesTest, TheStoredFormIsTheDocumentedOne)
{
    TemplateDraft draft = board("Plans", "t");
    // The fractions show that positions are cut towards zero: -10.9 is stored as -10 and 20.9 as
    // 20, where rounding would give -11 and 21. The rotation keeps its fraction.
    draft.elements = {
        {.source = "04_00", .xpos = -10.9, .ypos = 20.9, .width = 30.9, .flipver = true, .rotation = 0.25}};
    ASSERT_TRUE(save(draft));

    // Writes a real NULL as "NULL", since toString() would make it look like an empty text. That
    // keeps apart bgcolor, which is NULL, desc, which is empty, and typesymbol, which holds the
    // text "null".
    const auto asText = [](const QSqlRecord& record) {
        QStringList fields;
        for (int i = 0; i < record.count(); ++i)
            fields += record.fieldName(i) + '=' + (record.isNull(i) ? "NULL" : record.value(i).toString());
        return fields.join(' ').toStdString();
    };
    EXPECT_EQ(asText(queryUserDatabase("SELECT * FROM t")[0]),
              "id=1 type=Picture typesymbol=null source=04_00 xpos=-10 ypos=20 width=30 height=0 fliphor=0 "
              "flipver=1 scalex=1 scaley=1 rotation=0.25 depth=0 name=null fontFamily=null fontWeight=null "
              "fontStyle=null fontSize=0 color=0 filtertype=0 filtercolor=0 filtersize=0 filtersat=0 "
              "filtercon=0 filterbri=0 filterhue=0");
    EXPECT_EQ(asText(queryUserDatabase("SELECT * FROM usertemplates")[0]),
              "id=1 name=Plans desc= image=app-storage:/boards/a.jpg uid=t date=sdf bgimage=st_2 "
              "bgcolor=NULL width=1280 height=800 pass=");
}

TEST_F(TemplatesTest, RowsWrittenByOthersAreReadWithinBounds)
{
    // The columns have no declared types, so each value arrives as it is written here. Of the
    // TextBox row, the text '12.5' is read as a number, 9e999, which SQLite turns into infinity,
    // and 'big' give way to the default scale, 1e18 is cut to 2000, the colour -1 becomes white,
    // and the filter values 7 and -4 fall back to defaults. The absent source column reads as
    // "null". Neither of the other two rows is returned. The backtick in the uid tests how the
    // table's name is quoted.
    edit(kUserDatabase, R"(INSERT INTO usertemplates (uid, width, pass) VALUES ('a`b', '800', 1234);
        CREATE TABLE "a`b" (type, xpos, scalex, scaley, fontSize, color, filtertype, filtersize);
        INSERT INTO "a`b" VALUES ('TextBox', '12.5', 9e999, 'big', 1e18, -1, 7, -4), ('Video', 0, 0, 0, 0, 0, 0, 0),
            ('Picture', 0, 0, 0, 0, 0, 0, 0))");
    ASSERT_TRUE(start());
    EXPECT_EQ(LoadData::userTemplates[0].pass, "1234");
    EXPECT_EQ(LoadData::userTemplates[0].width, 800);
    const ElementRow expected{
        .type = ElementKind::TextBox, .source = "null", .xpos = 12.5, .fontSize = 2000, .color = kWhite};
    EXPECT_EQ(*elementsOf(LoadData::userTemplates[0]), QList{expected});

    EXPECT_EQ(elementsOf(LoadData::builtinTemplates[0])->first().source, "01_00");
    // A uid without a table is a failure, which the caller can tell from a template that has no
    // elements.
    EXPECT_FALSE(elementsOf(UserTemplateRow{.uid = "missing"}));
}

TEST_F(TemplatesTest, AnOverwriteKeepsTheUidAndComesFirst)
{
    ASSERT_TRUE(save(board("Old", "a")));
    ASSERT_TRUE(save(board("Other", "b")));
    // The uid decides what is overwritten, not the name: "New" takes the place of "Old" and moves
    // to the front, so "b" is at index 1 when it is deleted below.
    ASSERT_TRUE(save(board("New", "a")));
    ASSERT_EQ(LoadData::userTemplates.size(), 2);
    EXPECT_EQ(LoadData::userTemplates[0].uid, "a");

    ASSERT_TRUE(remove(LoadData::userTemplates[1]));
    EXPECT_EQ(wholeTemplate(), "New");
    // The elements of a template live in a table named after its uid, so a deletion has to drop
    // that table as well as the row.
    EXPECT_TRUE(queryUserDatabase("SELECT * FROM sqlite_master WHERE name = 'b'").isEmpty());
}

TEST_F(TemplatesTest, APreviewGoesWithTheLastTemplateThatShowsIt)
{
    const QString preview = board("").image;
    ASSERT_TRUE(writeFile(preview, "picture"));
    ASSERT_TRUE(save(board("One", "a")));
    ASSERT_TRUE(save(board("Two", "b")));
    // Both templates name the same preview, so the first deletion must leave it for the other one.
    // The list shrinks by one each time, which is why index 0 is used twice.
    ASSERT_TRUE(remove(LoadData::userTemplates[0]));
    EXPECT_TRUE(fileExists(preview));
    ASSERT_TRUE(remove(LoadData::userTemplates[0]));
    EXPECT_FALSE(fileExists(preview));
}

/// Writes a file as though it had been written so many seconds from now, by default a day ago.
QString oldFile(const QString& address, int secondsFromNow = -24 * 60 * 60)
{
    EXPECT_TRUE(writeFile(address, "picture"));
    QFile file(*localPath(address));
    // setFileTime works only on an open file. The time has to be set after the writing, which
    // would otherwise renew it.
    EXPECT_TRUE(file.open(QIODevice::ReadWrite) &&
                file.setFileTime(QDateTime::currentDateTime().addSecs(secondsFromNow),
                                 QFileDevice::FileModificationTime));
    return address;
}

TEST_F(TemplatesTest, AnOverwriteRemovesThePreviewAndTheDrawingsThatNoRowShowsAnyMore)
{
    TemplateDraft draft = withDrawing(board("One", "a"));
    // Saves the draft over itself with a fresh preview and returns the address of the former one,
    // so each caller can check whether that file was kept. The new preview is made a day old, so
    // its age does not protect it when the next call replaces it.
    const auto overwriteWithNewPreview = [&] {
        const QString former = draft.image;
        draft.image = oldFile(newPreviewAddress());
        EXPECT_TRUE(save(draft));
        EXPECT_TRUE(fileExists(draft.image));
        return former;
    };
    overwriteWithNewPreview();
    // The first save has stored kDrawing and one preview. This one names a new drawing and a new
    // preview, so both former files lose their last row and have to go.
    draft.elements[0].source = newOwnPictureAddress();  // As every save of a drawing does.
    draft.drawings = {{draft.elements[0].source, draft.drawings.first()}};
    EXPECT_FALSE(fileExists(overwriteWithNewPreview()));
    EXPECT_FALSE(fileExists(kDrawing));
    EXPECT_TRUE(fileExists(draft.elements[0].source));

    edit("app-storage:/ru/db/user.db",
         "CREATE TABLE usertemplates (image); INSERT INTO usertemplates VALUES ('" + draft.image + "')");
    EXPECT_TRUE(fileExists(overwriteWithNewPreview())) << "the other edition shows it";

    TemplateDraft other = board("Other", "b");
    other.image = draft.image;
    ASSERT_TRUE(save(other));
    EXPECT_TRUE(fileExists(overwriteWithNewPreview())) << "another template shows it";
    // The three are the preview that the other edition names, the one that "Other" names and the
    // one just saved. The first two made here were replaced with nothing else naming the earlier
    // one, which is gone.
    EXPECT_EQ(filesIn("app-storage:/boards").size(), 3);

    ASSERT_TRUE(remove(LoadData::userTemplates[1]));
    EXPECT_EQ(filesIn("app-storage:/mysymbols"), QStringList{draft.elements[0].source})
        << "the other template is gone, this one stays";
    ASSERT_TRUE(remove(LoadData::userTemplates[0]));
    EXPECT_TRUE(filesIn("app-storage:/mysymbols").isEmpty());
}

TEST_F(TemplatesTest, AtStartTheFilesThatNoRowNamesAreRemoved)
{
    TemplateDraft draft = withDrawing(board("Kept"));
    draft.image = oldFile(newPreviewAddress());
    ASSERT_TRUE(save(draft));
    // All of these are a day old, the saved drawing being written again for that purpose, so age
    // spares none of them. The edits below refer to them by position. The picture with spaces in
    // its name is put into no database; it stays although nothing names it, unlike the two files
    // in the unnamed list.
    const QStringList named{
        draft.image,
        oldFile(draft.drawings.firstKey()),
        oldFile(newOwnPictureAddress()),  // Listed among the own symbols.
        oldFile(newOwnPictureAddress()),  // The background.
        oldFile(newOwnPictureAddress()),  // Named in an edition that this release does not know.
        oldFile("app-storage:/mysymbols/a picture of mine.png"),
        oldFile(newOwnPictureAddress()),  // Named in the bytes of a text.
    };
    edit(kUserDatabase, "INSERT INTO usersymbols (source) VALUES ('" + named[2] +
                            "'); UPDATE options SET bg = '" + named[3] + "'");
    // The second table holds the address as a blob, so a search that looked at text values alone
    // would miss it and the file would be lost.
    edit("app-storage:/de/db/user.db", "CREATE TABLE t (source); INSERT INTO t VALUES ('" + named[4] +
                                           "'); CREATE TABLE b (source BLOB); INSERT INTO b VALUES (CAST('" +
                                           named[6] + "' AS BLOB))");
    const QStringList unnamed{oldFile(newPreviewAddress()), oldFile(newOwnPictureAddress())};
    // The time lies a minute ahead, which makes the file newer than the start that follows.
    // Nothing names or holds it, so its time is what spares it.
    const QString recent = oldFile(newOwnPictureAddress(), 60);  // Of a save under way since the start.

    ASSERT_TRUE(start());
    for (const QString& address : unnamed)
        EXPECT_TRUE(fileExists(address)) << "the start is not held up by the reclaim";
    waitForPendingWork();
    for (const QString& address : named)
        EXPECT_TRUE(fileExists(address)) << named.indexOf(address);
    for (const QString& address : unnamed)
        EXPECT_FALSE(fileExists(address)) << address.toStdString();
    EXPECT_TRUE(fileExists(recent));
    EXPECT_EQ(wholeTemplate(), "Kept");
}

TEST_F(TemplatesTest, WhatAnOlderReleaseWritesKeepsItsFilesThoughItKeepsNoIndex)
{
    // Its rows, written as an older release writes them, before and after the index is made.
    const auto saveAsOlder = [&](const QString& uid, const QString& drawing) {
        // Writes the template's table and its row directly and leaves named_files alone, so the
        // index knows nothing of them until a start reads them.
        edit(kUserDatabase, "CREATE TABLE `" + uid + "` (type, source); INSERT INTO `" + uid +
                                "` VALUES ('Picture', '" + drawing +
                                "'); INSERT INTO usertemplates (uid, image) "
                                "VALUES ('" +
                                uid + "', 'assets/protected.jpg')");
    };
    const QString first = oldFile(newOwnPictureAddress());
    saveAsOlder("older", first);
    ASSERT_TRUE(start());
    waitForPendingWork();
    EXPECT_TRUE(fileExists(first));
    EXPECT_FALSE(queryUserDatabase("SELECT * FROM named_files WHERE uid = 'older'").isEmpty()) << "indexed";

    const QString second = oldFile(newOwnPictureAddress());
    saveAsOlder("newer", second);
    // This too bypasses the index, where the entries of "older" now outlive their template. They
    // must not keep the first file, while the second has to be kept by the table of "newer", which
    // was added after the index was made.
    edit(kUserDatabase, "DELETE FROM usertemplates WHERE uid = 'older'; DROP TABLE older");
    for (const QString uid : {"a", "b"}) {
        TemplateDraft draft = board("Shows both", uid);
        draft.image = "assets/protected.jpg";
        draft.elements[0].source = first;
        draft.elements[1].source = second;
        ASSERT_TRUE(saveAsItIs(draft));
    }
    ASSERT_TRUE(remove(LoadData::userTemplates[0]));
    EXPECT_TRUE(fileExists(first)) << "another template of ours names it";
    ASSERT_TRUE(remove(LoadData::userTemplates[0]));
    EXPECT_FALSE(fileExists(first)) << "what the older release deleted no longer keeps it";
    EXPECT_TRUE(fileExists(second)) << "what the older release saved keeps it";
}

TEST_F(TemplatesTest, ASaveThatWouldNameAMissingFileFailsAndSaysSo)
{
    ASSERT_TRUE(save(board("Old")));
    TemplateDraft lostDrawing = board("New");
    lostDrawing.elements[0].source = newOwnPictureAddress();
    TemplateDraft lostPreview = board("New");
    lostPreview.image = newPreviewAddress();
    // A link in the place of a file is no file of the board's, even where it leads to one.
    const QString outside = QFileInfo(storageFolder()).absolutePath() + "/picture.png";
    ASSERT_TRUE(writePath(outside, "picture"));
    TemplateDraft linkedDrawing = board("New");
    linkedDrawing.elements[0].source = newOwnPictureAddress();
    TemplateDraft linkedPreview = board("New");
    linkedPreview.image = newPreviewAddress();
    for (const QString& link : {linkedDrawing.elements[0].source, linkedPreview.image})
        ASSERT_TRUE(QFile::link(outside, *localPath(link)));
    // Each of the four has the uid of the stored board and would overwrite it, and each has one
    // bad address, the other being a file that the first save put in place. The failure thus comes
    // from that one address, and the old board must stay whole.
    for (const TemplateDraft& draft : {lostDrawing, lostPreview, linkedDrawing, linkedPreview}) {
        const auto saved = saveAsItIs(draft);
        ASSERT_FALSE(saved);
        EXPECT_EQ(saved.failure().cause, FailureCause::PictureMissing);
    }
    EXPECT_EQ(wholeTemplate(), "Old");
}

/// A board whose preview no reclaim can take, so that only its drawing is at stake.
TemplateDraft shownBoard(const QString& name, const QString& uid)
{
    TemplateDraft draft = board(name, uid);
    draft.image = "assets/protected.jpg";
    return draft;
}

TEST_F(TemplatesTest, AFileThatABoardShowsOutlivesTheRowsThatNamedIt)
{
    ASSERT_TRUE(save(withDrawing(shownBoard("Opened", "a"))));
    // An optional, so that the hold can be released halfway through the test while everything else
    // stays as it is.
    std::optional<FileHold> shown(std::in_place, kDrawing);

    ASSERT_TRUE(remove(LoadData::userTemplates[0]));
    EXPECT_TRUE(fileExists(kDrawing)) << "a deletion";
    // The draft brings no pixels, so this save succeeds only because the hold kept the file
    // through the deletion.
    ASSERT_TRUE(saveAsItIs(shownBoard("Saved again", "b")));

    // Overwrites "b" with a drawing at a new address, which leaves kDrawing without a row for the
    // second time. The hold has to carry it over to the save of "c".
    TemplateDraft mirrored = shownBoard("Mirrored", "b");
    mirrored.elements[0].source = newOwnPictureAddress();
    mirrored.drawings = {{mirrored.elements[0].source, withDrawing(mirrored).drawings.first()}};
    ASSERT_TRUE(saveAsItIs(mirrored));
    EXPECT_TRUE(fileExists(kDrawing)) << "an overwrite";
    ASSERT_TRUE(saveAsItIs(shownBoard("Saved once more", "c")));

    shown.reset();
    // Deletes "c", the last row that names kDrawing. With the hold released just before, the file
    // can go now, while the drawing of "b" is still named and stays.
    ASSERT_TRUE(remove(LoadData::userTemplates[0]));
    EXPECT_FALSE(fileExists(kDrawing)) << "nothing names or shows it any more";
    EXPECT_TRUE(fileExists(mirrored.elements[0].source));
}

TEST_F(TemplatesTest, HoldsThatComeOrGoTogetherAreMadeKnownToTheOtherCopiesOnceTheyAllHave)
{
    // Gathers the names from the ".held" files in the folder that the copies share, one name to a
    // line, which is how another copy learns of them. Sorting makes the result independent of the
    // order in which they were written.
    const auto listed = [] {
        QStringList names;
        for (const QString& address : filesIn("app-storage:/running")) {
            if (address.endsWith(".held"))
                names += QString(*readFile(address)).split('\n', Qt::SkipEmptyParts);
        }
        names.sort();
        return names.join(' ').toStdString();
    };
    const QString first = storageAddress("mysymbols/first.png");
    const QString second = storageAddress("mysymbols/second.png");
    std::optional<FileHold> held[2];
    {
        // While the batch lives, the shared list keeps its former state; it is brought up to date
        // when the scope ends. The holds are declared outside, so they outlive the batch and the
        // check after the scope still finds them.
        const FileHoldBatch batch;
        held[0].emplace(first);
        held[1].emplace(second);
        EXPECT_EQ(listed(), "");
    }
    EXPECT_EQ(listed(), "first.png second.png");
    {
        const FileHoldBatch batch;
        held[0].reset();
        held[1].reset();
        EXPECT_EQ(listed(), "first.png second.png");
    }
    EXPECT_EQ(listed(), "");
}

TEST_F(TemplatesTest, ATemplateThatIsBeingOpenedKeepsWhatItNames)
{
    const TemplateDraft draft = withDrawing(board("Opening"));
    ASSERT_TRUE(save(draft));
    const UserTemplateRow row = LoadData::userTemplates.value(0);
    bool heldWhileDelivered = false;
    QObject loader;
    // The template is held until the callback has returned. Were it released before, another
    // deletion could take the files between the reading and the moment when the board holds them
    // itself.
    readTemplate(sampleOf(row), &loader, [&](const Result<QList<ElementRow>>&) {
        heldWhileDelivered = heldFileNames().contains(heldTemplateName(row.uid));
    });
    waitForPendingWork();
    EXPECT_TRUE(heldWhileDelivered) << "until the board holds what it shows";
    EXPECT_FALSE(heldFileNames().contains(heldTemplateName(row.uid)));

    std::optional<FileHold> opening = FileHold::ofTemplate(row.uid);
    ASSERT_TRUE(save(withDrawing(board("Overwritten"))));
    ASSERT_TRUE(remove(LoadData::userTemplates[0]));
    EXPECT_TRUE(fileExists(draft.image) && fileExists(kDrawing))
        << "neither an overwrite nor a delete takes them";
}

TEST_F(TemplatesTest, AHostileRowCostsNothingButItself)
{
    ASSERT_TRUE(save(board("Kept")));
    // SQLite ignores case in table names, so an element table called "Options" would be the
    // program's own options table. Such a save has to fail.
    EXPECT_FALSE(save(board("Usurper", "Options")));
    // Both deletions report success, yet neither may touch the database. The first names it as the
    // preview and a table of the program as its elements; the second reaches it through ".." and
    // tries to end the quoted table name. The start below shows that the database is still there
    // and readable.
    EXPECT_TRUE(remove({.image = kUserDatabase, .uid = "UserTemplates"}));
    EXPECT_TRUE(
        remove({.image = "app-storage:/boards/../en/db/user.db", .uid = "x`; DROP TABLE options; --"}));
    ASSERT_TRUE(start());
    EXPECT_EQ(wholeTemplate(), "Kept");
}

TEST_F(TemplatesTest, WhereverTheDiskFillsTheOldTemplateStays)
{
    ASSERT_TRUE(save(board("Old")));
    const TemplateDraft larger = withDrawing(board(QString(300, 'N')));
    int failures = 0;
    // Each round leaves 6000 more room than the last, so the disk fills at an ever later point of
    // the save, until one succeeds and ends the loop. More than ten failures means that at least
    // the rounds from 10 to 60010 failed; the limit of 100 stops a save that never succeeds.
    for (qint64 room = 10;; room += 6000) {
        std::optional<FullDisk> disk(room);
        if (save(larger))
            break;
        // Gives the disk its room back before the old template is read and checked.
        disk.reset();
        ASSERT_LT(++failures, 100);
        ASSERT_EQ(wholeTemplate(), "Old") << room;
        ASSERT_FALSE(fileExists(larger.drawings.firstKey()));
    }
    EXPECT_GT(failures, 10);
    ASSERT_TRUE(start());
    EXPECT_EQ(wholeTemplate(), larger.name);
}

TEST_F(TemplatesTest, ALockedDatabaseRefusesADeletionAndKeepsThePreview)
{
    ASSERT_TRUE(writeFile(board("").image, "picture"));
    ASSERT_TRUE(save(board("Old")));
    SqlSession other(*localPath(kUserDatabase));
    ASSERT_TRUE(other.execute("BEGIN"));
    ASSERT_TRUE(other.execute("SELECT * FROM options"));  // A reader, so that only the commit fails.

    // An open read transaction lets SQLite prepare the changes but not commit them. All steps of
    // the deletion have then run and must be undone, and the preview may be removed only after a
    // commit that succeeded.
    EXPECT_FALSE(remove(LoadData::userTemplates[0]));
    ASSERT_TRUE(other.execute("COMMIT"));
    EXPECT_EQ(wholeTemplate(), "Old");
    EXPECT_TRUE(fileExists(board("").image));
}

// These tests run again in a second process, which is handed the storage folder and plays the other part.

constexpr auto kTwinsStorage = "PICTUREBOARD_TEST_STORAGE";
/// What the twin of a test that has more than one part does.
constexpr auto kTwinsPart = "PICTUREBOARD_TEST_PART";

void startTwin(QProcess& twin, const SmallApplication& application, const QString& part = {})
{
    Main::reset();
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kTwinsStorage, storageFolder());
    environment.insert(kTwinsPart, part);
    environment.insert("TMPDIR", application.home.path());  // The twin never gets to tidy up.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    twin.setProcessEnvironment(environment);
    const QString test = testing::UnitTest::GetInstance()->current_test_info()->name();
    // Runs this same program with the current test as its filter, so the twin enters the same test
    // body and turns off into its own part at becomeTwin.
    twin.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=TemplatesTest." + test});
}

// Returns false in the first process, where the variable is not set. In the twin the fixture has
// already started in a folder of its own, so it moves to the shared folder and starts again there.
bool becomeTwin(SmallApplication& application)
{
    if (!qEnvironmentVariableIsSet(kTwinsStorage))
        return false;
    setStorageFolder(qEnvironmentVariable(kTwinsStorage));
    EXPECT_TRUE(application.start());
    waitForPendingWork();
    return true;
}

TEST_F(TemplatesTest, AKillAnywhereInAnOverwriteLeavesOneWholeTemplate)
{
    if (becomeTwin(*this)) {
        // Overwrites one template over and over, with the round as its name, until the process is
        // killed. Each line on stderr tells the parent that a save is complete.
        for (int round = 0; save(board(QString::number(round))); ++round)
            std::fputs("saved\n", stderr);
        return;
    }
    ASSERT_TRUE(save(board("Old")));
    const QString journal = kUserDatabase + "-journal";
    int interrupted = 0;
    // Goes on for at least 20 kills and until 10 of them have hit an open transaction.
    for (int kill = 0; kill < 20 || interrupted < 10; ++kill) {
        ASSERT_LT(kill, 200) << "the kills keep missing the transaction";
        QProcess twin;
        twin.setReadChannel(QProcess::StandardError);
        startTwin(twin, *this);
        while (!twin.readAll().contains("saved"))
            ASSERT_TRUE(twin.waitForReadyRead());
        // Spreads the kills over a save: the delay grows from 0 to 20900 microseconds in steps of
        // 1100 and starts over every 20 kills, so kill 7 waits 7700.
        QThread::usleep(kill % 20 * 1100);
        twin.kill();
        twin.waitForFinished();
        // A journal that is left behind shows that the kill came within a transaction. It has to
        // be looked for before the start below, where opening the database rolls the transaction
        // back and removes the file.
        interrupted += fileExists(journal);

        ASSERT_TRUE(start());
        // The twin had finished at least one save before it was killed, so "Old" must be gone
        // whatever happened to the next one.
        EXPECT_NE(wholeTemplate(), "Old");
    }
}

TEST_F(TemplatesTest, ACopyThatStartsWhileAnotherRunsLeavesWhatThatOneWritesAndShows)
{
    if (becomeTwin(*this))
        return;                                   // Its start reclaims what it may.
    const QString written = newPreviewAddress();  // By a save under way, after this copy started.
    ASSERT_TRUE(writeFile(written, "picture"));
    const QString shown = oldFile(newOwnPictureAddress());
    const FileHold hold(shown);
    // As old as the held file but with neither a row nor a hold. That it disappears proves that
    // the twin's reclaim ran at all.
    const QString unused = oldFile(newOwnPictureAddress());

    QProcess twin;
    startTwin(twin, *this);
    ASSERT_TRUE(twin.waitForFinished());
    // The twin's exit code carries its own failed checks, so its output is shown here to explain
    // them.
    ASSERT_EQ(twin.exitCode(), EXIT_SUCCESS) << twin.readAllStandardOutput().toStdString();
    EXPECT_TRUE(fileExists(written));
    EXPECT_TRUE(fileExists(shown));
    EXPECT_FALSE(fileExists(unused));

    ASSERT_TRUE(start());
    EXPECT_EQ(filesIn("app-storage:/running").size(), 2) << "what the ended copy left is gone";
}

TEST_F(TemplatesTest, AnotherCopyThatDeletesATemplateLeavesTheDrawingThatThisOneShows)
{
    if (becomeTwin(*this)) {
        ASSERT_EQ(LoadData::userTemplates.size(), 1);
        EXPECT_TRUE(await(std::bind_front(deleteTemplate, LoadData::userTemplates[0])));
        return;
    }
    const TemplateDraft draft = withDrawing(board("Shown"));
    ASSERT_TRUE(save(draft));
    const QString drawing = draft.drawings.firstKey();
    const FileHold shown(drawing);  // This copy's board shows it.

    QProcess twin;
    startTwin(twin, *this);
    ASSERT_TRUE(twin.waitForFinished());
    ASSERT_EQ(twin.exitCode(), EXIT_SUCCESS) << twin.readAllStandardOutput().toStdString();
    EXPECT_TRUE(fileExists(drawing));
    // This copy's list dates from before the twin's deletion; only a new start reads the database
    // again.
    ASSERT_TRUE(start());
    EXPECT_TRUE(LoadData::userTemplates.isEmpty());
}

/// Makes a folder take no changes, even from root, while it lives.
class UnchangeableFolder {
public:
    explicit UnchangeableFolder(const QString& path)
        : m_descriptor(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY))
    {
        int flags = 0;
        // Reads the flags first, so that the others the folder has are written back unchanged.
        // Setting this one needs a file system that supports it and the privilege to do so; the
        // caller has to ask isMade().
        m_made = ::ioctl(m_descriptor, FS_IOC_GETFLAGS, &flags) == 0 &&
                 (flags |= FS_IMMUTABLE_FL, ::ioctl(m_descriptor, FS_IOC_SETFLAGS, &flags) == 0);
    }

    ~UnchangeableFolder()
    {
        int flags = 0;
        // Clears the flag only if the constructor set it. A folder left immutable could not be
        // emptied or removed when the test tidies up.
        if (m_made && ::ioctl(m_descriptor, FS_IOC_GETFLAGS, &flags) == 0)
            (flags &= ~FS_IMMUTABLE_FL, ::ioctl(m_descriptor, FS_IOC_SETFLAGS, &flags));
        ::close(m_descriptor);
    }

    // A copy would close the same descriptor a second time and could lift the flag too early.
    Q_DISABLE_COPY_MOVE(UnchangeableFolder)

    bool isMade() const { return m_made; }

private:
    int m_descriptor;
    bool m_made = false;
};

TEST_F(TemplatesTest, WhereACopyCannotMakeKnownWhatItHoldsNoCopyRemovesIt)
{
    // The twin holds the preview of its open save dialog and a drawing that its board shows.
    const QString preview = storageAddress("boards/0A1B2C3D-4E5.jpg");
    // This disk has to be full before becomeTwin starts the program, so that the twin fails at
    // announcing itself. The kind that fills later waits until that start is over, so there the
    // holds are what cannot be written. In the parent the variable is unset and neither applies.
    std::optional<FullDisk> disk;
    if (qEnvironmentVariable(kTwinsPart) == "full disk")
        disk.emplace(0);
    if (becomeTwin(*this)) {
        if (qEnvironmentVariable(kTwinsPart) == "a disk that fills later")
            disk.emplace(0);
        else
            EXPECT_EQ(LoadData::unannouncedPlace, storageFolder() + "/running") << "the user is told";
        const FileHold shown(kDrawing);
        const FileHold dialog(preview);
        std::fputs("holding\n", stderr);
        // Blocks until the parent closes the twin's input, which keeps both holds alive while the
        // parent starts and deletes.
        std::getchar();
        return;
    }
    QString running;
    const QString moved = home.path() + "/elsewhere";
    struct Kind {
        QString name;
        std::function<void()> make;
    };
    // Declared outside the loop because the flag has to last while the twin runs. It is reset at
    // the end of each round, before the next folder is set up.
    std::optional<UnchangeableFolder> unchangeable;
    const QList<Kind> kinds{
        {"a file",
         [&] {
             QDir(running).removeRecursively();
             EXPECT_TRUE(writePath(running, "a file"));
         }},
        {"a link", [&] { EXPECT_TRUE(QDir().rename(running, moved) && QFile::link(moved, running)); }},
        {"a folder that cannot be written", [&] { unchangeable.emplace(running); }},
        {"full disk", [] {}},                // The twin's alone, from its start.
        {"a disk that fills later", [] {}},  // The twin's alone, once it has announced itself.
    };
    for (const Kind& kind : kinds) {
        setStorageFolder(home.path() + '/' + kind.name);
        running = storageFolder() + "/running";
        ASSERT_TRUE(start());
        ASSERT_TRUE(save(withDrawing(board("Shown"))));
        ASSERT_TRUE(writeFile(preview, "picture"));
        // Comes after the start and the save, which need a working folder, and before the twin,
        // which is to find it spoiled. The function refers to the path in running, which was set
        // for this kind just above.
        kind.make();
        ASSERT_TRUE(!unchangeable || unchangeable->isMade()) << "the file system takes no such flag";

        QProcess twin;
        twin.setReadChannel(QProcess::StandardError);
        startTwin(twin, *this, kind.name);
        QByteArray said;
        while (!said.contains("holding")) {
            ASSERT_TRUE(twin.waitForReadyRead()) << kind.name.toStdString();
            // Collects the output, since the word may arrive in more than one piece.
            said += twin.readAll();
        }
        // The parent tries both ways of removing a file: the reclaim of a start for the preview,
        // which no row names, and a deletion for the drawing, whose only row goes with it.
        ASSERT_TRUE(start());
        waitForPendingWork();
        ASSERT_TRUE(remove(LoadData::userTemplates[0]));
        EXPECT_TRUE(fileExists(preview)) << kind.name.toStdString() << ": a start";
        EXPECT_TRUE(fileExists(kDrawing)) << kind.name.toStdString() << ": a deletion";

        twin.closeWriteChannel();
        ASSERT_TRUE(twin.waitForFinished());
        EXPECT_EQ(twin.exitCode(), EXIT_SUCCESS)
            << kind.name.toStdString() << twin.readAllStandardOutput().toStdString();
        unchangeable.reset();
    }
}

TEST_F(TemplatesTest, ASaveWritesAgainTheKeptPreviewThatWentMissing)
{
    const QString preview = newPreviewAddress();
    ASSERT_TRUE(writeFile(preview, "picture"));
    const FileHold dialog = FileHold::keepingContents(preview);
    ASSERT_TRUE(removeFile(preview));
    TemplateDraft draft = withDrawing(board("Saved"));
    draft.image = preview;
    // Saves without the helper that puts missing files in place, so the preview can come back only
    // from the contents that the hold has kept.
    ASSERT_TRUE(saveAsItIs(draft));
    const auto written = readFile(preview);
    EXPECT_TRUE(written && *written == "picture");
}

TEST_F(TemplatesTest, TheApplicationsEndFinishesASave)
{
    if (becomeTwin(*this)) {
        TemplateDraft draft = withDrawing(board("Last"));
        draft.password = "slow";
        EXPECT_TRUE(writeFile(draft.image, "picture"));
        saveTemplate(draft, nullptr, {});
        // The save has been started without a callback and nobody waits for it; the password has
        // to be hashed first, which takes a while. Destroying the application object is thus the
        // only chance to finish it, because _Exit then ends the process without any further
        // cleaning up.
        std::destroy_at(QCoreApplication::instance());
        std::_Exit(EXIT_SUCCESS);
    }
    QProcess twin;
    startTwin(twin, *this);
    ASSERT_TRUE(twin.waitForFinished());
    EXPECT_EQ(twin.exitStatus(), QProcess::NormalExit);
    ASSERT_TRUE(start());
    EXPECT_EQ(wholeTemplate(), "Last");
}

}  // namespace
}  // namespace pictureboard
