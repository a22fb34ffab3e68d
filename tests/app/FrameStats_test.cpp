#include "app/FrameStats.h"

#include <gtest/gtest.h>

TEST(FrameStatsTest, NearestRankPercentiles) {
    FrameStats stats;
    EXPECT_EQ(stats.Median(), 0.0);
    for (int i = 100; i >= 1; --i)
        stats.Add(i);
    EXPECT_EQ(stats.Median(), 50.0);
    EXPECT_EQ(stats.P99(), 99.0);
    EXPECT_EQ(stats.Percentile(1.0), 100.0);
    stats.Add(1000.0);  // one slow frame moves the tail, not the median
    EXPECT_EQ(stats.Median(), 51.0);
}
