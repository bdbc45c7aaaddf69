/*
 * Checks how the text table is parsed from records of the form key=value, and how loc and locLines
 * look texts up after Loc::load has read the edition's file. The table is shared state, so the
 * loading test clears it at its end.
 */
#include "data/Loc.h"

#include "platform/Storage.h"
#include "support/platform/TemporaryHome.h"

#include <gmock/gmock.h>

namespace pictureboard {
namespace {

TEST(Loc, ReadsRecordsAndFields)
{
    using Table = QHash<QString, QString>;
    const std::pair<QString, Table> cases[]{
        {"", {}},
        {" M1 = Открыть \r\n\r\n#Comment\r\nEMPTY=", {{"M1", "Открыть"}, {"EMPTY", ""}}},
        {"K=a=b", {{"K", "a"}}},
        {"K=say \"a = b\" ", {{"K", "say \"a= b\" "}}},
        {"K=\"one\r\ntwo\"\r\nL=x", {{"K", "\"one\ntwo\""}, {"L", "x"}}},
        {"K=a\r\nK=b\r\nL=c\r\nL", {{"K", "b"}}},
    };
    for (const auto& [text, table] : cases)
        EXPECT_EQ(Loc::parse("\r\ntoken=value\r\n" + text), table) << text.toStdString();
    // Records end with CRLF. With a bare LF all of this is one record, the heading, and nothing is
    // left to read.
    EXPECT_TRUE(Loc::parse("token=value\nK=a\n").isEmpty());
}

TEST(Loc, LoadsTheEditionsFileOrNamesIt)
{
    const TemporaryHome home;
    setApplicationFolder(home.path());
    EXPECT_TRUE(Loc::load().failure().message.contains("localizations.en.csv"));

    ASSERT_TRUE(writePath(home.path() + "/locale/localizations.en.csv", "token=value\r\nK=a\\nb"));
    ASSERT_TRUE(Loc::load());
    EXPECT_EQ(loc("K"), "a\\nb");
    EXPECT_EQ(locLines("K"), "a\nb");
    EXPECT_EQ(loc("k"), "");
    Loc::clear();
}

}  // namespace
}  // namespace pictureboard
