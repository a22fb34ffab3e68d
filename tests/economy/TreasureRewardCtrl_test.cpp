/*
 * Checks which treasure rows a chest can draw at the wallet's level, that rows open to it are
 * equally likely, and that a chest without rows gives an empty result.
 */
#include "economy/TreasureRewardCtrl.h"

#include <gtest/gtest.h>

#include "DrawStatistics.h"
#include "EconomyTestContext.h"

// Fixture treasure rows: 1 (chest 1 from level 1: 100 coins), 2 (chest 1 from level 3: 2 shake
// pieces), 3 (chest 2 from level 1: a key of level 1 and one of level 2).
namespace {

class TreasureRewardTest : public ::testing::Test {
protected:
    EconomyTestContext context;
};

TEST_F(TreasureRewardTest, OnlyRowsTheLevelHasReached) {
    // Repeated because the draw is random: a row 2 wrongly open at level 1 would soon show up.
    for (int i = 0; i < 200; ++i) {
        const std::optional<std::vector<int>> reward = TreasureRewardCtrl::GetTreasureReward(1);
        ASSERT_TRUE(reward);
        ASSERT_EQ(reward->size(), 15u);
        EXPECT_EQ((*reward)[0], 100);
    }
    const std::optional<std::vector<int>> keys = TreasureRewardCtrl::GetTreasureReward(2);
    ASSERT_TRUE(keys);
    EXPECT_EQ((*keys)[4], 1);
    EXPECT_EQ((*keys)[5], 1);
}

TEST_F(TreasureRewardTest, RowsAreDrawnUniformly) {
    // Level 3 opens row 2, so chest 1 now has two rows.
    context.wallet().newLevel = 3;
    int shakes = 0;
    for (int i = 0; i < 4000; ++i)
        shakes += (*TreasureRewardCtrl::GetTreasureReward(1))[1] == 2 ? 1 : 0;
    // Expected 2000 with a deviation of about 31.6, so 1874 to 2126 passes.
    EXPECT_TRUE(DrawStatistics::WithinBinomialBound(shakes, 4000, 0.5)) << shakes;
}

TEST_F(TreasureRewardTest, NoRowGivesNoReward) {
    EXPECT_FALSE(TreasureRewardCtrl::GetTreasureReward(3));
    EXPECT_FALSE(TreasureRewardCtrl::GetTreasureReward(0));
}

}  // namespace
