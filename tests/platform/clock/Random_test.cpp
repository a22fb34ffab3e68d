/*
 * Checks that seeded random draws repeat, stay in bounds and are evenly spread. The generator is
 * shared static state, so each test seeds it first; with fixed seeds the statistical checks give
 * the same verdict on each run. The spread tests sort many draws into bins and compare Pearson's
 * statistic with the critical value for the number of bins less one.
 */
#include "platform/clock/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <numeric>
#include <vector>

namespace {

// Makes 50 rounds of 7 numbers and adds a shuffled deck of 20, 370 values in all. Mixing the kinds
// of draw in a fixed order shows that they all follow from the one seed.
std::vector<double> Draws(uint64_t seed) {
    Random::Seed(seed);
    std::vector<double> draws;
    for (int i = 0; i < 50; ++i) {
        draws.push_back(Random::Range(0, 100));
        draws.push_back(Random::RangeInclusive(-5, 5));
        draws.push_back(Random::Value());
        draws.push_back(Random::Range(-2.0f, 3.0f));
        const RandomPoint3 p = Random::InsideUnitSphere();
        draws.insert(draws.end(), {p.x, p.y, p.z});
    }
    std::vector<int> cards(20);
    std::iota(cards.begin(), cards.end(), 0);
    Random::Shuffle(cards);
    draws.insert(draws.end(), cards.begin(), cards.end());
    return draws;
}

// Pearson's statistic of observed counts against equal expectations.
double ChiSquared(const std::vector<int>& counts, int total) {
    // For counts {6, 4} and a total of 10, each bin expects 5 and the statistic is 1/5 + 1/5 =
    // 0.4.
    const double expected = static_cast<double>(total) / counts.size();
    double sum = 0;
    for (int count : counts)
        sum += (count - expected) * (count - expected) / expected;
    return sum;
}

}  // namespace

TEST(RandomTest, SameSeedGivesTheSameRun) {
    EXPECT_EQ(Draws(1234), Draws(1234));
    EXPECT_NE(Draws(1234), Draws(1235));
}

TEST(RandomTest, RangesKeepTheirBounds) {
    Random::Seed(99);
    const struct {
        int min, max;
    } ranges[] = {{0, 1}, {0, 10}, {-5, 5}, {INT_MIN, INT_MAX}, {INT_MAX - 1, INT_MAX}, {-100, -90}};
    // The full int range is the hard case: its width does not fit in an int, and the inclusive
    // form has 2^32 possible values, one more than a uint32_t can hold.
    for (const auto& r : ranges) {
        for (int i = 0; i < 1000; ++i) {
            const int exclusive = Random::Range(r.min, r.max);
            ASSERT_GE(exclusive, r.min);
            ASSERT_LT(exclusive, r.max);
            const int inclusive = Random::RangeInclusive(r.min, r.max);
            ASSERT_GE(inclusive, r.min);
            ASSERT_LE(inclusive, r.max);
        }
    }
    // An empty or reversed range gives its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::RangeInclusive(5, 2), 5);
    // Unlike the exclusive integer form, the float draws may return their upper bound.
    for (int i = 0; i < 1000; ++i) {
        const float value = Random::Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        const float scaled = Random::Range(-10.0f, -9.5f);
        ASSERT_GE(scaled, -10.0f);
        ASSERT_LE(scaled, -9.5f);
    }
}

TEST(RandomTest, RangeIsUniform) {
    // Chi-squared with 9 degrees of freedom; 27.88 is the 0.1% critical value.
    Random::Seed(2024);
    const int total = 100'000;
    std::vector<int> counts(10);
    for (int i = 0; i < total; ++i)
        ++counts[Random::Range(0, 10)];
    EXPECT_LT(ChiSquared(counts, total), 27.88);

    std::vector<int> inclusiveCounts(7);
    // Adding 3 moves the draws from -3..3 to the bin indexes 0..6.
    for (int i = 0; i < total; ++i)
        ++inclusiveCounts[Random::RangeInclusive(-3, 3) + 3];
    EXPECT_LT(ChiSquared(inclusiveCounts, total), 22.46);  // 6 degrees of freedom
}

TEST(RandomTest, ValueFillsTheUnitIntervalEvenly) {
    Random::Seed(5);
    const int total = 100'000;
    std::vector<int> counts(20);
    // Value may return exactly 1, which would give index 20 of 20 bins, so the index is held at
    // 19.
    for (int i = 0; i < total; ++i)
        ++counts[std::min(19, static_cast<int>(Random::Value() * 20))];
    EXPECT_LT(ChiSquared(counts, total), 43.82);  // 19 degrees of freedom
}

TEST(RandomTest, InsideUnitSphereIsUniformInTheBall) {
    Random::Seed(8);
    const int total = 40'000;
    int innerHalfRadius = 0;
    std::vector<int> octants(8);
    for (int i = 0; i < total; ++i) {
        const RandomPoint3 p = Random::InsideUnitSphere();
        const float r2 = p.x * p.x + p.y * p.y + p.z * p.z;
        ASSERT_LE(r2, 1.0f);
        // Compares squared lengths, so half the radius becomes 0.25. Half the radius holds (1/2)^3
        // = 1/8 of the volume, about 5000 of the 40,000 points.
        innerHalfRadius += r2 <= 0.25f ? 1 : 0;
        // Builds a bin number from the three signs: negative x and z with positive y give 1 + 0 +
        // 4 = 5.
        ++octants[(p.x < 0 ? 1 : 0) + (p.y < 0 ? 2 : 0) + (p.z < 0 ? 4 : 0)];
    }
    // A uniform ball puts 1/8 of its points within half the radius; sd of the count is about 66.
    EXPECT_NEAR(innerHalfRadius, total / 8, 330);
    EXPECT_LT(ChiSquared(octants, total), 24.32);  // 7 degrees of freedom
}

TEST(RandomTest, ShuffleGivesEveryOrderAlike) {
    Random::Seed(77);
    std::map<std::vector<int>, int> seen;
    const int total = 60'000;
    for (int i = 0; i < total; ++i) {
        // Made anew in each round, so that each shuffle starts from the same order.
        std::vector<int> list = {1, 2, 3};
        Random::Shuffle(list);
        ++seen[list];
    }
    // An order that never came up has no entry in the map and would be missing from the statistic,
    // so the count of six is checked first.
    ASSERT_EQ(seen.size(), 6u);
    std::vector<int> counts;
    for (const auto& [order, count] : seen)
        counts.push_back(count);
    EXPECT_LT(ChiSquared(counts, total), 20.52);  // 5 degrees of freedom

    std::vector<int> empty;
    Random::Shuffle(empty);
    std::vector<int> single = {4};
    Random::Shuffle(single);
    EXPECT_EQ(single, std::vector<int>{4});
}
