#include "platform/clock/Pcg32.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Pcg32Test, MatchesTheReferenceOutput) {
    // The first outputs of the reference implementation seeded with state 42, stream 54.
    Pcg32 rng(42, 54);
    const uint32_t expected[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (uint32_t value : expected)
        EXPECT_EQ(rng.Next(), value);
}

TEST(Pcg32Test, BelowStaysInRange) {
    Pcg32 rng(7);
    const uint32_t bounds[] = {1, 2, 3, 7, 1000, 0x80000001u, 0xffffffffu};
    for (uint32_t bound : bounds) {
        for (int i = 0; i < 2000; ++i)
            ASSERT_LT(rng.Below(bound), bound);
    }
    EXPECT_EQ(rng.Below(0), 0u);
}

TEST(Pcg32Test, BelowHasNoBiasTowardsLowValues) {
    // With bound 3 * 2^30, a plain modulo would make the lowest third twice as likely as the rest.
    Pcg32 rng(11);
    const uint32_t bound = 3u << 30;
    int lowThird = 0;
    const int draws = 300'000;
    for (int i = 0; i < draws; ++i)
        lowThird += rng.Below(bound) < (1u << 30) ? 1 : 0;
    // Binomial(n, 1/3): sd is about 258; allow five of them.
    EXPECT_NEAR(lowThird, draws / 3, 1300);
}
