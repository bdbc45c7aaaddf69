#include "platform/Storage.h"

#include "platform/KeyValueStore.h"
#include "support/platform/FullDisk.h"
#include "support/platform/TemporaryHome.h"

#include <QDir>

#include <gmock/gmock.h>

namespace pictureboard {
namespace {

class StorageTest : public testing::Test {
protected:
    StorageTest() { setApplicationFolder(home.path() + "/app"); }

    TemporaryHome home;
};

TEST_F(StorageTest, AddressesResolveInTheirFolder)
{
    EXPECT_EQ(localPath("app-storage:/boards/a.jpg"),
              home.path() + "/.local/share/pictureboard/boards/a.jpg");
    for (const char* address : {"en/a b.jpg", "/en/a b.jpg", "app:/en/a%20b.jpg", "//en/./a b.jpg"})
        EXPECT_EQ(localPath(address), home.path() + "/app/en/a b.jpg") << address;
}

TEST_F(StorageTest, NoAddressLeavesItsFolder)
{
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
    ASSERT_TRUE(writeFile("app-storage:/a/b/c", "one"));
    EXPECT_EQ(*readFile("app-storage:/a/b/c"), "one");
    EXPECT_EQ(filesIn("app-storage:/a"), QStringList{"app-storage:/a/b/c"});
    EXPECT_FALSE(QFile::permissions(storageFolder()).testAnyFlags(QFile::ReadGroup | QFile::ExeOther));

    ASSERT_TRUE(writePath(applicationFolder() + "/shipped", "two"));
    EXPECT_FALSE(writeFile("shipped", "three"));
    EXPECT_FALSE(removeFile("shipped"));
    EXPECT_EQ(*readFile("shipped"), "two");

    EXPECT_TRUE(removeFile("app-storage:/a/b/c"));
    EXPECT_TRUE(removeFile("app-storage:/a/b/c"));
    EXPECT_FALSE(readFile("app-storage:/a/b/c"));
    EXPECT_FALSE(readPath("/dev/zero"));
}

TEST_F(StorageTest, AFailedWriteLeavesTheOldFile)
{
    ASSERT_TRUE(writeFile("app-storage:/file", "old"));
    for (const int size : {200, 1 << 20}) {
        const FullDisk disk(100);
        const auto written = writeFile("app-storage:/file", QByteArray(size, 'x'));
        ASSERT_FALSE(written);
        EXPECT_EQ(written.failure().cause, FailureCause::NoSpace) << written.failure().message.toStdString();
    }
    EXPECT_EQ(*readFile("app-storage:/file"), "old");
    EXPECT_EQ(filesIn("app-storage:").size(), 1);

    // A file where a folder should be stands in the way even of a user who may write everything.
    for (const char* address : {"app-storage:/file/a", "app-storage:/file/a/b"})
        EXPECT_EQ(writeFile(address, "new").failure().cause, FailureCause::NotWritable) << address;
    EXPECT_EQ(readFile("app-storage:/missing").failure().cause, FailureCause::Missing);
}

TEST_F(StorageTest, ValuesBelongToTheHome)
{
    EXPECT_EQ(storedValue("key"), std::nullopt);
    ASSERT_TRUE(storeValue("key", "да, \"1\""));
    EXPECT_EQ(storedValue("key"), "да, \"1\"");
    const TemporaryHome another;
    EXPECT_EQ(storedValue("key"), std::nullopt);
}

}  // namespace
}  // namespace pictureboard
