/*
 * Checks that addresses resolve without leaving the application or storage folder, and that
 * reading, writing, copying and removing refuse whatever in the storage folder is not a plain
 * file. The fixture gives each test a fresh home with the application folder inside it, so
 * expected paths can be spelled out in full. Tests act through addresses and then look at the disk
 * through plain paths, so a mistake in resolving cannot hide itself. Refusals are compared by
 * cause and by place, the place being the entry that stands in the way rather than the address
 * asked for.
 */
#include "platform/Storage.h"

#include "platform/KeyValueStore.h"
#include "platform/SqlSession.h"
#include "platform/XdgFolders.h"
#include "support/platform/FullDisk.h"
#include "support/platform/TemporaryHome.h"
#include "support/platform/Waiting.h"

#include <QDir>

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace pictureboard {
namespace {

class StorageTest : public testing::Test {
protected:
    // Members are constructed before this body runs, so home already has its path here.
    StorageTest() { setApplicationFolder(home.path() + "/app"); }

    TemporaryHome home;
};

TEST_F(StorageTest, AddressesResolveInTheirFolder)
{
    EXPECT_EQ(localPath("app-storage:/boards/a.jpg"),
              home.path() + "/.local/share/pictureboard/boards/a.jpg");
    // Four spellings of one file: bare, with a leading slash, with a scheme and an encoded space,
    // and with a doubled slash and a "." step.
    for (const char* address : {"en/a b.jpg", "/en/a b.jpg", "app:/en/a%20b.jpg", "//en/./a b.jpg"})
        EXPECT_EQ(localPath(address), home.path() + "/app/en/a b.jpg") << address;
}

TEST_F(StorageTest, NoAddressLeavesItsFolder)
{
    // Each address may be refused or resolve inside its folder; either passes. "%252e" decodes
    // once to the text "%2e" and would become a dot only if decoded twice. "../app2/x" aims at a
    // sibling whose name begins like the application folder's, which is why the checks compare
    // with a trailing slash: "/app2/x" starts with "/app" but not with "/app/".
    for (const char* path : {"..", "../x", "a/../../x", "%2e%2e/x", "..%2fx", "%252e%252e/x", "..\\x",
                             "/etc/passwd", "file:///etc/passwd", ":/resource", "a%00.png", "../app2/x"}) {
        const auto inApplication = localPath(path);
        const auto inStorage = localPath(QString("app-storage:") + path);
        EXPECT_TRUE(!inApplication || inApplication->startsWith(applicationFolder() + '/')) << path;
        EXPECT_TRUE(!inStorage || inStorage->startsWith(storageFolder() + '/')) << path;
    }
    EXPECT_EQ(localPath("https://example.org/a.png"), std::nullopt);
}

TEST_F(StorageTest, FilesAreWrittenOnlyToThePrivateStorageFolder)
{
    // The folders a and b do not exist yet, so the write has to make them.
    ASSERT_TRUE(writeFile("app-storage:/a/b/c", "one"));
    EXPECT_EQ(*readFile("app-storage:/a/b/c"), "one");
    // The listing goes down into b and gives whole addresses, not names.
    EXPECT_EQ(filesIn("app-storage:/a"), QStringList{"app-storage:/a/b/c"});
    // testAnyFlags is true if either bit is set, so this fails when the group may read the folder
    // or when others may enter it.
    EXPECT_FALSE(QFile::permissions(storageFolder()).testAnyFlags(QFile::ReadGroup | QFile::ExeOther));

    // writePath takes a plain path, which lets the test put a file where writeFile and removeFile
    // must refuse to touch it.
    ASSERT_TRUE(writePath(applicationFolder() + "/shipped", "two"));
    EXPECT_FALSE(writeFile("shipped", "three"));
    EXPECT_FALSE(removeFile("shipped"));
    EXPECT_EQ(*readFile("shipped"), "two");

    EXPECT_TRUE(removeFile("app-storage:/a/b/c"));
    // A file that is already gone counts as removed, so the second call succeeds too.
    EXPECT_TRUE(removeFile("app-storage:/a/b/c"));
    EXPECT_FALSE(readFile("app-storage:/a/b/c"));
    // This device never reaches an end, so reading it like a file would not return.
    EXPECT_FALSE(readPath("/dev/zero"));
}

TEST_F(StorageTest, AFailedWriteLeavesTheOldFile)
{
    ASSERT_TRUE(writeFile("app-storage:/file", "old"));
    // A small write can sit in a buffer and fail only when it is flushed, while a large one fails
    // on the way; both have to be reported.
    for (const int size : {200, 1 << 20}) {
        const FullDisk disk(100);
        const auto written = writeFile("app-storage:/file", QByteArray(size, 'x'));
        ASSERT_FALSE(written);
        EXPECT_EQ(written.failure().cause, FailureCause::NoSpace) << written.failure().message.toStdString();
    }
    EXPECT_EQ(*readFile("app-storage:/file"), "old");
    // One entry means that the failed writes left no partial or temporary file beside the old one.
    EXPECT_EQ(filesIn("app-storage:").size(), 1);

    // A file where a folder should be stands in the way even of a user who may write everything.
    for (const char* address : {"app-storage:/file/a", "app-storage:/file/a/b"}) {
        // The place named is the file itself, also when the address goes two levels below it.
        const auto written = writeFile(address, "new");
        EXPECT_EQ(written.failure().cause, FailureCause::NotAFile) << address;
        EXPECT_EQ(written.failure().place, storageFolder() + "/file");
    }
    EXPECT_EQ(readFile("app-storage:/missing").failure().cause, FailureCause::Missing);
}

TEST_F(StorageTest, WhatIsNotAFileInTheStorageFolderIsNeitherReplacedNorWrittenThrough)
{
    const QString outside = home.path() + "/outside";
    ASSERT_TRUE(writePath(outside + "/file", "theirs"));
    // An ordinary open of a pipe waits for its other end, so code that opened one before looking
    // at its type could hang here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(outside + "/pipe").constData(), 0600), 0);
    ASSERT_TRUE(writeFile("app-storage:/ours", "ours"));
    const QString storage = storageFolder();
    // Links can be made only in a folder that exists, which the write of "ours" has seen to.
    ASSERT_TRUE(QFile::link(outside + "/file", storage + "/to-file"));
    ASSERT_TRUE(QFile::link(outside + "/pipe", storage + "/to-pipe"));
    ASSERT_TRUE(QFile::link(outside, storage + "/to-folder"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(storage + "/pipe").constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkdir(storage + "/folder"));

    const QStringList inTheWay{"to-file", "to-pipe", "to-folder", "pipe", "folder"};
    for (const QString& name : inTheWay) {
        // Each name is tried as the end of an address and, except for the real folder, as a step
        // on the way to another file.
        QStringList addresses{storageAddress(name)};
        if (name != "folder")  // Whose files are as good as any.
            addresses += storageAddress(name + "/settings.ini");
        for (const QString& address : addresses) {
            // The list is evaluated from left to right, so the removal comes last and cannot clear
            // the way for the other four.
            const std::vector<Result<>> attempts{writeFile(address, "new"),
                                                 copyFile("app-storage:/ours", address),
                                                 mirrorFile("app-storage:/ours", address),
                                                 writeFileForThisRun(address, "new"), removeFile(address)};
            for (const Result<>& attempt : attempts) {
                ASSERT_FALSE(attempt) << address.toStdString();
                EXPECT_EQ(attempt.failure().cause, FailureCause::NotAFile);
                EXPECT_EQ(attempt.failure().place, storage + '/' + name);
            }
        }
        // The database takes a path instead of an address; its refusal is read from the first
        // statement.
        SqlSession database(storage + '/' + name);
        EXPECT_EQ(database.execute("CREATE TABLE t (a)").failure().place, storage + '/' + name);
    }
    EXPECT_EQ(*readPath(outside + "/file"), "theirs");
    // QDir::System makes the listing include the pipe. The exact list also shows that no
    // settings.ini was made through to-folder.
    EXPECT_EQ(QDir(outside).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              QStringList({"file", "pipe"}));
    EXPECT_FALSE(QFileInfo(outside + "/pipe").isFile());
    // Still being links, they were neither replaced by a file nor removed.
    for (const char* name : {"to-file", "to-pipe", "to-folder"})
        EXPECT_TRUE(QFileInfo(storage + "/" + name).isSymLink()) << name;

    ASSERT_TRUE(QFile::link(outside + "/file", storage + "/settings.ini"));
    EXPECT_FALSE(storeValue("key", "value"));
    EXPECT_EQ(*readPath(outside + "/file"), "theirs");
}

TEST_F(StorageTest, WhatIsNotAFileInTheStorageFolderIsNotReadThroughAndIsNamedOnce)
{
    const QString outside = home.path() + "/outside";
    ASSERT_TRUE(writePath(outside + "/theirs.png", "theirs"));
    ASSERT_TRUE(writeFile("app-storage:/mysymbols/ours.png", "ours"));
    const QString storage = storageFolder();
    ASSERT_TRUE(QFile::link(outside + "/theirs.png", storage + "/mysymbols/linked.png"));
    ASSERT_TRUE(QFile::link(outside, storage + "/boards"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(storage + "/mysymbols/pipe.png").constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkdir(storage + "/mysymbols/folder.png"));

    QStringList told;
    QObject listener;
    // The places are appended and never merged, so one that is told twice shows up twice.
    tellOfPlacesInTheWay(&listener, [&](const QStringList& places) { told += places; });
    // Each address is paired with the entry to be named; below a linked folder that is the
    // folder's link, not the file.
    const std::pair<const char*, const char*> inTheWay[] = {
        {"app-storage:/mysymbols/linked.png", "/mysymbols/linked.png"},
        {"app-storage:/boards/theirs.png", "/boards"},
        {"app-storage:/mysymbols/pipe.png", "/mysymbols/pipe.png"},
        {"app-storage:/mysymbols/folder.png", "/mysymbols/folder.png"}};
    // The second round repeats every refusal to show that a place already told is not told again.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [address, place] : inTheWay) {
            const auto read = readFile(address);
            ASSERT_FALSE(read) << address;
            EXPECT_EQ(read.failure().cause, FailureCause::NotAFile) << address;
            EXPECT_EQ(read.failure().place, storage + place);
            EXPECT_FALSE(isReadableFile(address)) << address;
        }
    }
    EXPECT_EQ(*readFile("app-storage:/mysymbols/ours.png"), "ours");
    EXPECT_TRUE(isReadableFile("app-storage:/mysymbols/ours.png"));
    EXPECT_FALSE(isReadableFile("app-storage:/mysymbols/missing.png"));

    // Places may be told later than the read that met them, so the list is compared only after
    // this wait.
    waitForPendingWork();
    QStringList places;
    for (const auto& [address, place] : inTheWay)
        places += storage + place;
    EXPECT_EQ(told, places) << "each once";

    told.clear();
    // Registering anew replays nothing but starts afresh: linked.png is told again, and only once,
    // so the earlier callback no longer adds to the list.
    tellOfPlacesInTheWay(&listener, [&](const QStringList& places) { told += places; });
    waitForPendingWork();
    EXPECT_THAT(told, testing::IsEmpty()) << "told before";
    std::ignore = readFile("app-storage:/mysymbols/linked.png");
    waitForPendingWork();
    EXPECT_EQ(told, QStringList{storage + "/mysymbols/linked.png"}) << "to the new listener";
    EXPECT_EQ(*readPath(outside + "/theirs.png"), "theirs");
}

TEST_F(StorageTest, ValuesBelongToTheHome)
{
    EXPECT_EQ(storedValue("key"), std::nullopt);
    ASSERT_TRUE(storeValue("key", "да, \"1\""));
    EXPECT_EQ(storedValue("key"), "да, \"1\"");
    // The second home takes over while the first still exists, and the value stored in the first
    // must not show through.
    const TemporaryHome another;
    EXPECT_EQ(storedValue("key"), std::nullopt);
}

TEST_F(StorageTest, ARelativeXdgFolderIsIgnoredAsThoughItWereNotSet)
{
    // The variable belongs to the whole process, so it is put back at the end; nullopt keeps "not
    // set" apart from "set but empty".
    const std::optional<QByteArray> formerDirs =
        qEnvironmentVariableIsSet("XDG_DATA_DIRS") ? std::optional(qgetenv("XDG_DATA_DIRS")) : std::nullopt;
    qputenv("XDG_DATA_HOME", "relative/data");
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit() + "/config");
    qputenv("XDG_DATA_DIRS", "relative:/usr/share:also/relative");
    setStorageFolder({});
    // A relative single folder is unset and an absolute one kept. In a list only the relative
    // entries go: "relative:/usr/share:also/relative" becomes "/usr/share".
    ignoreRelativeXdgFolders();
    EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_DATA_HOME"));
    EXPECT_EQ(qEnvironmentVariable("XDG_CONFIG_HOME"), home.path() + "/config");
    EXPECT_EQ(qEnvironmentVariable("XDG_DATA_DIRS"), "/usr/share");
    EXPECT_EQ(storageFolder(), home.path() + "/.local/share/pictureboard");
    if (formerDirs)
        qputenv("XDG_DATA_DIRS", *formerDirs);
    else
        qunsetenv("XDG_DATA_DIRS");
}

}  // namespace
}  // namespace pictureboard
