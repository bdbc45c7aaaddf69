/*
 * Runs the content tool as a separate process on a throwaway copy of its sources, its products and
 * its ledger, and judges it by its exit code, its error output and the files whose times have
 * moved. The fixture makes the copy and brings it up to date with a first run. A test then edits
 * or removes files, runs the tool again and reads `written` and `messages`, which hold the results
 * of the latest run.
 */
#include "content/ApplicationFiles.h"
#include "platform/Storage.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>

namespace pictureboard {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The content tool at work on a copy of the sources and of what it has made of them.
class ContentTool : public testing::Test {
protected:
    void SetUp() override
    {
        const QString project = PICTUREBOARD_SOURCE_FOLDER "/../";
        const QDir content(project + "content");
        // The folder must exist first: cp puts an entry inside an existing folder, but would
        // otherwise give the entry that name.
        ASSERT_TRUE(QDir().mkpath(path("content")));
        for (const QFileInfo& entry : content.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (entry.fileName() == "node_modules")
                ASSERT_TRUE(QFile::link(entry.absoluteFilePath(), path("content/node_modules")));
            else
                copy(entry.filePath(), "content");
        }
        copy(project + "CREDITS.md", "CREDITS.md");
        // No "made" exists yet, so the copy takes that name instead of landing inside a folder of
        // it.
        copy(applicationFolder(), "made");
        copy(PICTUREBOARD_CONTENT_LEDGER, "ledger.json");
        ASSERT_EQ(run(), 0) << messages;
    }

    QString path(const QString& name) const { return m_folder.filePath(name); }

    // Replaces every occurrence of `before`; swapping the two texts undoes the edit as long as
    // `after` was not in the source already.
    void edit(const QString& source, const QByteArray& before, const QByteArray& after) const
    {
        const QString file = path("content/" + source);
        ASSERT_TRUE(writePath(file, contentOf(file).replace(before, after)));
    }

    /// Runs the tool, notes what it has written and said, and returns its exit code.
    int run()
    {
        const QMap<QString, QDateTime> before = fileTimes();
        QProcess tool;
        tool.start(PICTUREBOARD_CONTENT_TOOL, {path("content"), path("made"), path("ledger.json")});
        EXPECT_TRUE(tool.waitForFinished(-1));
        messages = tool.readAllStandardError().toStdString();
        written.clear();
        // A new file has no earlier time, and the invalid time returned for it differs from any
        // real one, so it counts as written. Removed files do not show up here. The map is sorted
        // by name, which gives `written` a fixed order.
        for (const auto& [name, time] : fileTimes().toStdMap()) {
            if (before.value(name) != time)
                written.push_back(name.toStdString());
        }
        return tool.exitCode();
    }

    std::string messages;
    std::vector<std::string> written;

private:
    /// Keeps the files' times, by which the tool knows some of them.
    void copy(const QString& from, const QString& to) const
    {
        ASSERT_EQ(QProcess::execute("cp", {"-a", from, path(to)}), 0);
    }

    QMap<QString, QDateTime> fileTimes() const
    {
        const QDir made(path("made"));
        QMap<QString, QDateTime> times;
        for (QDirIterator files(made.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            const QFileInfo file = files.nextFileInfo();
            times.insert(made.relativeFilePath(file.filePath()), file.lastModified());
        }
        return times;
    }

    QTemporaryDir m_folder;
};

TEST_F(ContentTool, MakesOnlyWhatHasChangedOrGoneAndRemovesStrays)
{
    // The run in the set-up has settled everything, so another one straight after it must write
    // nothing.
    ASSERT_EQ(run(), 0);
    EXPECT_THAT(written, IsEmpty());

    edit("catalogue/symbols.table", "noto:money-bag", "noto:purse");
    ASSERT_TRUE(QFile::remove(path("made/ru/db/user.db")));
    ASSERT_TRUE(writePath(path("made/assets/old/picture.png"), "stale"));
    ASSERT_EQ(run(), 0);
    // One changed symbol costs its picture at both scales, and the deleted database is made again.
    // The stray's removal leaves no trace in `written`, so it is checked on disk.
    EXPECT_THAT(written, ElementsAre("assets/symbols/1x/01/01_00.png", "assets/symbols/2x/01/01_00.png",
                                     "ru/db/user.db"));
    EXPECT_FALSE(QFile::exists(path("made/assets/old")));
}

TEST_F(ContentTool, FailsAndNamesWhatASourceLacks)
{
    const struct {
        const char* source;
        const char* right;
        const char* wrong;
    } mistakes[] = {
        {"catalogue/symbols.table", "noto:money-bag", "noto:money-sack"},
        {"catalogue/badges.table", "paw-print", "hoof-print"},
        {"catalogue/badges.table", "medal-face", "medal-back"},
        {"backgrounds.table", "Altai", "Atlantis"},
        {"templates/templates.table", "9.jpg", "99.jpg"},
        {"templates/dreams.table", "Trophy", "Goblet"},
        {"templates/dreams.table", "mirror", "mirrored"},
    };
    for (const auto& [source, right, wrong] : mistakes) {
        edit(source, right, wrong);
        EXPECT_NE(run(), 0) << wrong;
        EXPECT_THAT(messages, HasSubstr(wrong));
        // Puts the source right again, so that the next round meets its own mistake alone.
        edit(source, wrong, right);
    }
}

}  // namespace
}  // namespace pictureboard
