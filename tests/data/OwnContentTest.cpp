/*
 * Checks the stores for content that users make themselves, their affirmations and symbols, on top
 * of a started small application. The calls finish later through a callback, which await turns
 * into a plain result. A symbol consists of a picture file and a database row, and the tests make
 * either half fail to see that no lone file or row stays behind.
 */
#include "data/LoadData.h"
#include "data/stores/OwnAffirmations.h"
#include "data/stores/OwnSymbols.h"
#include "platform/ImageLoading.h"
#include "platform/Storage.h"
#include "support/data/SmallApplication.h"
#include "support/platform/FullDisk.h"
#include "support/platform/Waiting.h"

#include <gmock/gmock.h>

namespace pictureboard {
namespace {

class OwnContentTest : public testing::Test, public SmallApplication {
protected:
    OwnContentTest()
    {
        // A QImage made from a size alone has undefined pixels until it is filled.
        picture.fill(Qt::transparent);
        EXPECT_TRUE(start());
        waitForPendingWork();
    }

    static QStringList texts()
    {
        QStringList texts;
        for (const MyAffirmRow& row : LoadData::myAffirmations)
            texts += row.text;
        return texts;
    }

    Result<QString> addSymbol() { return await<QString>(std::bind_front(addOwnSymbol, picture)); }
    static QList<UserSymbolItem> symbols() { return *await<QList<UserSymbolItem>>(listOwnSymbols); }

    QImage picture{5, 3, QImage::Format_ARGB32};
};

TEST_F(OwnContentTest, AffirmationsAreRecordedOnceAndListedNewestFirst)
{
    for (const QString text : {"I'm \"here\"", "I am well", "i am well", "I'm \"here\""})
        ASSERT_TRUE(await(std::bind_front(recordAffirmation, text)));
    EXPECT_EQ(texts(), (QStringList{"i am well", "I'm \"here\""}));

    deleteAffirmation("i am well", nullptr, {});
    waitForPendingWork();
    EXPECT_EQ(texts(), QStringList{"I'm \"here\""}) << "the list follows even when nobody listens";
    ASSERT_TRUE(await(std::bind_front(deleteAffirmation, "I'm \"here\"")));
    EXPECT_TRUE(texts().isEmpty());
}

TEST_F(OwnContentTest, ASymbolIsAFileAndARow)
{
    const QString older = *addSymbol();
    const QString newer = *addSymbol();
    EXPECT_THAT(newer.toStdString(), testing::MatchesRegex("app-storage:/mysymbols/my[-0-9A-F]{36}\\.png"));
    EXPECT_EQ(readImage(newer)->size(), picture.size());
    // Symbols are listed newest first.
    ASSERT_EQ(symbols().first().url, newer);

    ASSERT_TRUE(await(std::bind_front(deleteOwnSymbol, symbols().first())));
    EXPECT_EQ(filesIn("app-storage:/mysymbols"), QStringList{older});
    {
        const FullDisk disk(10);
        EXPECT_FALSE(addSymbol());
    }
    EXPECT_EQ(symbols().size(), 1);
}

TEST_F(OwnContentTest, ASymbolThatCannotBeListedLeavesNoFile)
{
    const QString kept = *addSymbol();
    SqlSession other(*localPath("app-storage:/en/db/user.db"));
    // The other session holds SQLite's write lock until its COMMIT, so the row cannot be added.
    ASSERT_TRUE(other.execute("BEGIN IMMEDIATE"));
    EXPECT_FALSE(addSymbol());
    ASSERT_TRUE(other.execute("COMMIT"));
    EXPECT_EQ(filesIn("app-storage:/mysymbols"), QStringList{kept});
    EXPECT_EQ(symbols().size(), 1);
}

TEST_F(OwnContentTest, DeletingASymbolDeletesNoOtherFile)
{
    // Neither address names a file within mysymbols, the second because of its "..". The call
    // still succeeds, but the database file must remain.
    for (const QString url : {"app-storage:/en/db/user.db", "app-storage:/mysymbols/../en/db/user.db"})
        ASSERT_TRUE(await(std::bind_front(deleteOwnSymbol, UserSymbolItem{url, 1})));
    EXPECT_TRUE(fileExists("app-storage:/en/db/user.db"));
}

}  // namespace
}  // namespace pictureboard
