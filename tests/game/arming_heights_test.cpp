#include "arming_heights.h"
#include "unit_random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

// r x 30 is rounded to the nearest step, halves to the even neighbour.
TEST(ArmingHeights, RoundsHalfStepsToEven)
{
    struct Case {
        double r;
        int height;
    };
    const Case cases[] = {
        {0.0, 0},
        {0.25, -480},  // 7.5 -> 8
        {0.75, -1320}, // 22.5 -> 22
        {0.5, -900},   // 15
        {std::nextafter(1.0 / 60.0, 0.0), 0},
        {0.9999999, -1800},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArmingHeights::heightFor(c.r), c.height) << "r = " << c.r;
}

// With the game's real generator the 31 heights come out evenly, except the
// two ends, which are half as likely.
TEST(ArmingHeights, EndHeightsAreHalfAsLikely)
{
    UnitRandom unit(12345);
    ArmingHeights heights([&unit] { return unit(); });
    std::map<int, int> counts;
    const int draws = 300000;
    for (int i = 0; i < draws; ++i)
        ++counts[heights.next()];

    ASSERT_EQ(counts.size(), 31u);
    EXPECT_EQ(counts.begin()->first, -1800);
    EXPECT_EQ(counts.rbegin()->first, 0);
    const double inner = draws / 30.0;
    for (const auto& [height, count] : counts) {
        const bool end = height == 0 || height == -1800;
        EXPECT_NEAR(count, end ? inner / 2 : inner, inner * 0.05) << "height " << height;
    }
}
