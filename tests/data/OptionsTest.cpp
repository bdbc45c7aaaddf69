/*
 * Checks the path of an option from its column in the user database to its mirror in Main and
 * back. A start reads the row into the mirrors and counts itself in it, and saveOpt and saveOpts
 * change mirror and column together. The tests therefore write odd values into the row, or save
 * through Main, and start again to see what is read.
 */
#include "data/Main.h"
#include "support/data/LoadedData.h"
#include "support/data/MainForTests.h"
#include "support/data/SmallApplication.h"

#include <gmock/gmock.h>

namespace pictureboard {
namespace {

class OptionsTest : public testing::Test, public SmallApplication {
protected:
    // The first start installs the database, the edit changes the installed row, and only the
    // second start reads it.
    void startWith(const QString& assignments)
    {
        ASSERT_TRUE(start());
        edit("app-storage:/en/db/user.db", "UPDATE options SET " + assignments);
        ASSERT_TRUE(start());
    }

    // Reads the stored text itself, so that a wrong column cannot hide behind a right mirror.
    static QVariant column(const QString& name)
    {
        return queryUserDatabase("SELECT * FROM options")[0].value(name);
    }
};

TEST_F(OptionsTest, ColumnsAreConvertedByTheirMirrors)
{
    // Only 1 switches an option on here; the text 'true' does not. A text that is no number gives
    // 0 for ANIM_SPEED but 0.05 for PAT_SIZE_3, and 11.8 is cut to 11 where the mirror is whole.
    startWith(
        "bg = NULL, multitouch = 1, gardline = '', music = 'true', size_line = '11.8', size_1_pat = '11.8',"
        "size_3_pat = 'dense', anim_speed = 'fast', cat_aff = 1e300, line_mode = 'spray'");
    EXPECT_EQ(Main::BG, "");
    EXPECT_EQ(Main::LAST_VISIT, "null");
    EXPECT_THAT((std::array{Main::MULTITOUCH, Main::GUARDLINE, Main::MUSIC}),
                testing::ElementsAre(true, false, false));
    EXPECT_EQ(Main::SIZE_LINE, 11);
    EXPECT_EQ(Main::PAT_SIZE_1, 11.8);
    EXPECT_EQ(Main::PAT_SIZE_3, 0.05);
    EXPECT_EQ(Main::ANIM_SPEED, 0);
    EXPECT_EQ(Main::MODE, DrawMode::Spray);
}

TEST_F(OptionsTest, AnyDrawingModeButStampsIsTheLine)
{
    // The comparison is case-sensitive, so 'Spray' counts as unknown and falls back to the line.
    for (const QString stored : {"'spray'", "'Spray'", "'pencil'", "NULL"}) {
        startWith("line_mode = " + stored);
        EXPECT_EQ(Main::MODE, stored == "'spray'" ? DrawMode::Spray : DrawMode::Line) << stored.toStdString();
    }
}

TEST_F(OptionsTest, AreStoredAsTextAndSurviveARestart)
{
    ASSERT_TRUE(start());
    Main::saveOpt(Option::Background, "it's");
    Main::saveOpts({{Option::Music, true},
                    {Option::PatSize3, 0.065},
                    {Option::PatSize1, 12.0},
                    {Option::Mode, QVariant::fromValue(DrawMode::Spray)},
                    {Option::SearchLimit, 1'800'000'000'000LL}});
    EXPECT_EQ(Main::BG, "it's");
    EXPECT_EQ(column("music"), "1");
    EXPECT_EQ(column("size_3_pat"), "0.065");
    EXPECT_EQ(column("size_1_pat"), "12");
    EXPECT_EQ(column("line_mode"), "spray");

    ASSERT_TRUE(start());
    EXPECT_EQ(Main::BG, "it's");
    EXPECT_EQ(Main::SEARCH_LIMIT.count(), 1'800'000'000'000);
}

TEST_F(OptionsTest, EveryStartIsCountedUpTo999)
{
    // The count is digits 5 to 7 of eight: in 10100991 it is 099, which becomes 100 while the
    // other digits stay. A short value is first filled with zeros on the right, and 999 does not
    // overflow into its neighbours.
    const std::pair<QString, QString> cases[]{{"'00000000'", "00000010"},
                                              {"'10100991'", "10101001"},
                                              {"'1'", "10000010"},
                                              {"NULL", "00000010"},
                                              {"'00009991'", "00009991"}};
    for (const auto& [before, after] : cases) {
        startWith("starts = " + before);
        EXPECT_EQ(column("starts"), after) << before.toStdString();
        EXPECT_EQ(Main::STARTS_APP, after.mid(4, 3).toInt());
    }
}

TEST_F(OptionsTest, TheBestScoreStopsAt999)
{
    // The score fills the first three of twelve digits, so 1234 is stored as 999.
    for (const auto& [score, text] : {std::pair{7, "007000000000"}, {1234, "999000000000"}}) {
        ASSERT_TRUE(start());
        EXPECT_TRUE(Main::keepScoreIfBest(score));
        EXPECT_FALSE(Main::keepScoreIfBest(std::min(score, 999))) << "only a better one";
        ASSERT_TRUE(start());
        EXPECT_EQ(column("user"), text);
        EXPECT_EQ(Main::CLOUD_SCORE, std::min(score, 999));
    }
}

TEST_F(OptionsTest, WithoutARowTheMirrorsKeepTheirStartValues)
{
    edit("en/db/user.db", "DELETE FROM options");
    ASSERT_TRUE(start());
    EXPECT_EQ(Main::BG, "9.jpg");
    // There is no row to count the start in, so the count stays 0.
    EXPECT_EQ(Main::STARTS_APP, 0);
}

}  // namespace
}  // namespace pictureboard
