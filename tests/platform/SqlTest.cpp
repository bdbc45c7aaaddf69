/*
 * Runs SqlSession and SqlConnection on real SQLite files in a temporary folder. The session's
 * calls answer directly, with a result or a failure that has a cause. The connection takes jobs
 * that finish later, so those tests wait for the pending work or for the connection's end.
 */
#include "platform/SqlConnection.h"
#include "platform/Storage.h"
#include "support/platform/Waiting.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace pictureboard {
namespace {

class SqlTest : public testing::Test {
protected:
    // The column has no type, so SQLite keeps each value in the type that it was given.
    SqlTest() { EXPECT_TRUE(session.execute("CREATE TABLE t (v)")); }

    QVariantList values()
    {
        return *session.read<QVariant>("SELECT v FROM t", [](const QSqlRecord& row) { return row.value(0); });
    }

    // The folder, path and session are built in this order, each from the one before.
    QTemporaryDir folder;
    const QString path = folder.filePath("test.db");
    SqlSession session{path};
};

TEST_F(SqlTest, NamesAndValuesAreNeverTakenForSql)
{
    for (const QString text : {"a`; DROP TABLE t; --", "\"'?:x %1 %2", "Ж-1"}) {
        ASSERT_TRUE(session.execute("CREATE TABLE " + quoteIdentifier(text) + " (v)"));
        // The second row holds a null string, which must arrive as text and not as SQL's NULL.
        ASSERT_TRUE(session.insert(text, {"v"}, {{text}, {QString()}}));
        const auto rows = session.query("SELECT v, typeof(v) FROM " + quoteIdentifier(text));
        ASSERT_EQ(rows->size(), 2);
        EXPECT_EQ(rows->first().value(0), text);
        EXPECT_EQ(rows->last().value(1), "text");
    }
}

TEST_F(SqlTest, ATransactionIsKeptWholeOrNotAtAll)
{
    // The insert itself succeeds, so the statement after it decides whether the value stays. 1
    // goes with the failed DELETE, and 2 is kept.
    const auto insertThen = [&](int value, const QString& sql) {
        return session.transaction([&] {
            EXPECT_TRUE(session.insert("t", {"v"}, {{value}}));
            return session.execute(sql);
        });
    };
    const auto failed = insertThen(1, "DELETE FROM missing");
    ASSERT_FALSE(failed);
    EXPECT_TRUE(failed.failure().message.startsWith(path));
    EXPECT_TRUE(insertThen(2, "SELECT 1"));
    EXPECT_EQ(values(), QVariantList{2});
}

TEST_F(SqlTest, AFailureSaysWhatStoodInTheWay)
{
    SqlSession other(path);
    // Takes the write lock at once, so the first session finds the file busy until the rollback.
    ASSERT_TRUE(other.execute("BEGIN IMMEDIATE"));
    EXPECT_EQ(session.execute("INSERT INTO t VALUES (1)").failure().cause, FailureCause::Busy);
    ASSERT_TRUE(other.execute("ROLLBACK"));

    // The schema and the table already fill two pages, so a blob of 8000 bytes finds no room.
    ASSERT_TRUE(session.execute("PRAGMA max_page_count = 2"));
    EXPECT_EQ(session.execute("INSERT INTO t VALUES (randomblob(8000))").failure().cause,
              FailureCause::NoSpace);
    EXPECT_EQ(session.execute("DELETE FROM missing").failure().cause, FailureCause::Unknown);

    QFile rubbish(folder.filePath("rubbish.db"));
    ASSERT_TRUE(rubbish.open(QIODevice::WriteOnly) && rubbish.write(QByteArray(4096, 'x')) == 4096);
    rubbish.close();
    EXPECT_EQ(SqlSession(rubbish.fileName()).checkIntegrity().failure().cause, FailureCause::Damaged);
}

TEST_F(SqlTest, AFileThatCanOnlyBeReadIsToldApartAndLeftAlone)
{
    ASSERT_TRUE(session.execute("INSERT INTO t VALUES (1)"));
    EXPECT_TRUE(session.checkWritable());
    EXPECT_TRUE(session.execute("INSERT INTO t VALUES (2)")) << "the check leaves no lock behind";

    // A file format newer than SQLite's own for writing makes the file one that SQLite only reads, even for
    // a user who may write everything.
    QFile file(path);
    // The byte at 18 is the version needed for writing and the next one that for reading. SQLite
    // knows 1 and 2, so a 3 here forbids writing while reading goes on.
    constexpr int kWriteVersion = 18;
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.seek(kWriteVersion) && file.putChar(3));
    file.close();
    SqlSession reader(path);
    // Taken before the refused write, so the last comparison shows that neither it nor the check
    // touched the file.
    const QByteArray before = *readPath(path);
    EXPECT_EQ(reader.query("SELECT v FROM t")->size(), 2);
    EXPECT_EQ(reader.checkWritable().failure().cause, FailureCause::NotWritable);
    EXPECT_EQ(reader.execute("INSERT INTO t VALUES (3)").failure().cause, FailureCause::NotWritable);
    EXPECT_EQ(*readPath(path), before);
}

TEST_F(SqlTest, JobsRunAndArriveInOrder)
{
    SqlConnection connection(path);
    QList<qsizetype> counts;
    for (int value = 0; value < 5; ++value) {
        connection.post("INSERT INTO t VALUES (?)", {value});
        // Counts straight after its own insert, so any job out of turn would break the row 1 to 5.
        const auto count = [](SqlSession& session) { return session.query("SELECT * FROM t")->size(); };
        connection.run(&connection, count, [&](qsizetype rows) { counts += rows; });
    }
    waitForPendingWork();
    EXPECT_THAT(counts, testing::ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(SqlTest, ClosingFinishesPendingWrites)
{
    {
        SqlConnection connection(path);
        for (int value = 0; value < 3; ++value)
            connection.post("INSERT INTO t VALUES (?)", {value});
    }
    // Read through another session without waiting first, so the connection's destructor must have
    // finished the writes by now.
    EXPECT_EQ(values(), (QVariantList{0, 1, 2}));
    waitForPendingWork();
}

}  // namespace
}  // namespace pictureboard
