#include "kit/lists/RowLengths.h"

#include <gtest/gtest.h>

#include <random>

namespace pictureboard {
namespace {

constexpr double kGap = 3;

/// Where each row starts, added up afresh.
std::vector<double> startsByHand(const RowLengths& lengths)
{
    std::vector<double> starts{0};
    for (int index = 0; index < lengths.count(); ++index)
        starts.push_back(starts.back() + lengths.lengthOf(index) + kGap);
    return starts;
}

TEST(RowLengths, StartsFollowEveryChangeOfLengthWhereverItComes)
{
    RowLengths lengths(kGap);
    lengths.reset(1000);
    std::mt19937 random(7);
    for (int change = 0; change < 2000; ++change) {
        const int index = int(random() % lengths.count());
        switch (random() % 4) {
        case 0:
            lengths.setLength(index, double(random() % 100));
            break;
        case 1:
            lengths.setTypicalLength(double(random() % 100));
            break;
        case 2:
            lengths.erase(index);
            break;
        default:
            break;
        }
        const std::vector<double> expected = startsByHand(lengths);
        const int asked = int(random() % expected.size());
        ASSERT_EQ(lengths.startOf(asked), expected[asked]) << change;
        ASSERT_EQ(lengths.totalLength(), expected.back() - kGap) << change;
    }
}

TEST(RowLengths, FindsTheRowsThatAStretchOverlaps)
{
    RowLengths lengths(kGap);
    lengths.reset(4);
    for (int index = 0; index < 4; ++index)
        lengths.setLength(index, 10 * (index + 1));  // Starts 0, 13, 36, 69; the end at 109.
    const struct {
        double from;
        double to;
        std::pair<int, int> rows;
    } cases[] = {{0, 5, {0, 1}},     {12, 14, {0, 2}},   {13, 36, {1, 2}}, {40, 200, {2, 4}},
                 {-50, -10, {0, 1}}, {200, 300, {3, 4}}, {0, 0, {0, 1}}};
    for (const auto& [from, to, rows] : cases)
        EXPECT_EQ(lengths.rowsBetween(from, to), rows) << from << " to " << to;

    lengths.reset(0);
    EXPECT_EQ(lengths.rowsBetween(0, 100), std::pair(0, 0));
    EXPECT_EQ(lengths.totalLength(), 0);
}

}  // namespace
}  // namespace pictureboard
