#include "app/FrameStats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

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

namespace {

// Exact nearest rank of a copy, for comparison.
double ExactPercentile(std::vector<double> samples, double fraction) {
    std::size_t rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(samples.size())));
    rank = std::clamp<std::size_t>(rank, 1, samples.size());
    std::nth_element(samples.begin(), samples.begin() + static_cast<long>(rank - 1), samples.end());
    return samples[rank - 1];
}

}  // namespace

// Past the frames kept as they are, the median and the 99th percentile come from the histogram and stay
// within its stated error of the exact values, for even frames, a slow tail and rare stalls.
TEST(FrameStatsTest, LongRunsKeepTheirPercentilesWithinTheHistogramsError) {
    struct Case {
        const char* name;
        double (*frame)(std::mt19937_64&);
    };
    const Case cases[] = {
        {"even frames", [](std::mt19937_64& r) { return std::uniform_real_distribution<double>(0.3, 0.6)(r); }},
        {"slow tail", [](std::mt19937_64& r) { return 0.4 + std::exponential_distribution<double>(0.5)(r); }},
        {"rare stalls",
         [](std::mt19937_64& r) {
             return std::uniform_real_distribution<double>(0.0, 1.0)(r) < 0.02 ? 70.0 + (r() % 100) : 0.45;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937_64 random(11);
        FrameStats stats;
        std::vector<double> all;
        for (int i = 0; i < 200000; ++i) {
            all.push_back(c.frame(random));
            stats.Add(all.back());
        }
        for (double fraction : {0.5, 0.99}) {
            const double exact = ExactPercentile(all, fraction);
            EXPECT_NEAR(stats.Percentile(fraction), exact, exact * FrameStats::kRelativeError) << fraction;
        }
        EXPECT_EQ(stats.Percentile(1.0), *std::max_element(all.begin(), all.end()));
    }
}

// A day of frames holds what an hour holds.
TEST(FrameStatsTest, MemoryStaysTheSameOverADayOfFrames) {
    FrameStats stats;
    constexpr int kHour = 60 * 60 * 60;
    for (int i = 0; i < kHour; ++i)
        stats.Add(0.5 + (i % 7) * 0.1);
    const std::size_t hour = stats.FootprintBytes();
    for (int i = 0; i < 23 * kHour; ++i)
        stats.Add(0.5 + (i % 7) * 0.1);
    EXPECT_EQ(stats.FootprintBytes(), hour);
    EXPECT_EQ(stats.Count(), 24u * kHour);
    EXPECT_LT(hour, 256u * 1024u);
}
