/*
 * Checks the two steps that place the text of a bent box: splitText breaks it into lines, and
 * layOutOnArc gives each glyph a centre and a rotation. Widths are made up here, so no font is
 * needed.
 */
#include "elements/ArcLayout.h"
#include "elements/LineSplitting.h"

#include <gmock/gmock.h>

namespace pictureboard {
namespace {

TEST(LineSplitting, FillsLinesAndThenEvensThemOut)
{
    // At 10 a character a line holds ten. Filling gives "aaaaaaa bb" and "c", which are then
    // evened out to "aaaaaaa" and "bb c". A word that is too long stays whole, "\r" breaks a line
    // and "\n" is dropped.
    const std::pair<QString, QStringList> cases[] = {
        {"aaaaaaa bb c", {"aaaaaaa", "bb c"}},  {"aaaa bbbb cccc d", {"aaaa bbbb", "cccc d"}},
        {"abcdefghijk", {"abcdefghijk", ""}},   {"a abcdefghijk b", {"a", "abcdefghijk", "b"}},
        {"a\rb c\r\rd", {"a", "b c", "", "d"}}, {"a\nb  c", {"ab  c"}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(splitText(text, 100, [](const QString& line) { return 10.0 * line.size(); }), lines);
}

/// Its three glyphs stand at the left end, in the middle and at the right end.
MeasuredLine line(double width)
{
    // These are glyph widths: at 400 the centres lie at -200, 0 and 200.
    return {0, width, 0};
}

std::vector<QPointF> centersOf(const std::vector<MeasuredLine>& lines, double arc)
{
    std::vector<QPointF> centers;
    for (const GlyphPose& pose : layOutOnArc(lines, arc, 24).poses)
        centers.push_back(pose.center);
    return centers;
}

TEST(ArcLayout, LiftsTheMiddleAndKeepsTheEnds)
{
    using Points = std::vector<QPointF>;
    EXPECT_EQ(centersOf({line(400)}, 50), (Points{{-200, 0}, {0, -50}, {200, 0}}));
    EXPECT_EQ(centersOf({line(400)}, -50), (Points{{-200, 0}, {0, 50}, {200, 0}}));
    EXPECT_EQ(centersOf({{100, 100}, {80}}, 0), (Points{{-50, 0}, {50, 0}, {0, 24}}));
    // The second line follows 24 below the first: -30 + 24 = -6.
    EXPECT_EQ(centersOf({{400}, {300}}, 30), (Points{{0, -30}, {0, -6}}));
    EXPECT_EQ(centersOf({{400}, {300}}, -30), (Points{{0, 30}, {0, 54}}));
    // A line without width has nothing to bend and stays flat.
    EXPECT_EQ(centersOf({{0}}, 30), (Points{{0, 0}}));
    EXPECT_EQ(centersOf({{400}, {0}}, 30), (Points{{0, -30}, {0, -6}}));
    // A rise of 50 over half a width of 200 turns the end by 2 * atan(50 / 200) = 0.49.
    EXPECT_NEAR(layOutOnArc({{line(400)}}, 50, 24).poses.back().rotation, 0.49, 0.001);
}

TEST(ArcLayout, LimitsTheBendHoweverMuchIsAskedFor)
{
    for (const double arc : {180.0, -180.0, 300.0, 1e300}) {
        const ArcLayout layout = layOutOnArc({{line(400)}}, arc, 24);
        EXPECT_NEAR(layout.arc, std::copysign(144.3, arc), 0.01);
        EXPECT_NEAR(layout.poses.back().rotation, std::copysign(ANGLE_LIMIT, arc), 1e-9);
    }
}

TEST(ArcLayout, GridRoundsHalvesUpwards)
{
    EXPECT_EQ(onGrid({10.13, 10.09}), QPointF(10.2, 10));
    // In steps of 0.2, -0.1 is half a step and goes up to 0, not away from zero to -0.2.
    EXPECT_EQ(onGrid({-0.1, 0.1}), QPointF(0, 0.2));
}

}  // namespace
}  // namespace pictureboard
