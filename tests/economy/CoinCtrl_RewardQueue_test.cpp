/*
 * Checks the queue of rewards waiting to be paid out, which is held in rewardCacheList and
 * mirrored in one stored string. Adding an id appends it, saves the string and prompts an attached
 * board; removing one saves again. A restart rebuilds the queue from the string.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EconomyTestContext.h"
#include "economy/CoinCtrl.h"
#include "platform/store/PrefsStore.h"

namespace {

class RewardQueueTest : public ::testing::Test {
protected:
    CoinCtrl& wallet() { return context.wallet(); }

    EconomyTestContext context;
};

TEST_F(RewardQueueTest, DuplicatesAreQueuedAndPaidOneByOne) {
    RecordingBoardLink& board = context.AttachBoard();
    wallet().AddZorbitReward(12);
    wallet().AddZorbitReward(12);
    wallet().AddZorbitReward(3);
    EXPECT_EQ(wallet().rewardCacheList, (std::vector<int>{12, 12, 3}));
    EXPECT_EQ(PrefsStore::GetString("reward_cache_list"), "12;12;3;");
    EXPECT_EQ(board.Count("TryGetReward"), 3);

    // Removal takes out one matching entry, not all of them. The third call finds no 12 left and
    // must leave the 3 alone.
    wallet().RemoveZorbitReward(12);
    EXPECT_EQ(wallet().rewardCacheList, (std::vector<int>{12, 3}));
    wallet().RemoveZorbitReward(12);
    wallet().RemoveZorbitReward(12);
    EXPECT_EQ(wallet().rewardCacheList, (std::vector<int>{3}));
    EXPECT_EQ(PrefsStore::GetString("reward_cache_list"), "3;");
}

TEST_F(RewardQueueTest, OnlyRewardIdsAreQueued) {
    RecordingBoardLink& board = context.AttachBoard();
    // Ids 1 to 87 are valid. Refused ids must not prompt the board either.
    for (int id : {0, -1, 88, 1000})
        wallet().AddZorbitReward(id);
    EXPECT_TRUE(wallet().rewardCacheList.empty());
    EXPECT_EQ(board.Count("TryGetReward"), 0);
    wallet().AddZorbitReward(87);
    wallet().RemoveZorbitReward(88);
    wallet().RemoveZorbitReward(0);
    EXPECT_EQ(wallet().rewardCacheList, (std::vector<int>{87}));
}

TEST_F(RewardQueueTest, QueueWaitsForTheNextBoardAcrossARestart) {
    wallet().AddZorbitReward(5);
    wallet().AddZorbitReward(9);
    context.Restart();
    EXPECT_EQ(context.wallet().rewardCacheList, (std::vector<int>{5, 9}));
}

TEST_F(RewardQueueTest, DamagedStoredQueueKeepsItsRewardIds) {
    // Here 99 and 0 are out of range and "abc" is no number. Loading drops them, keeps the order
    // of the rest and writes the shortened string back.
    PrefsStore::SetString("reward_cache_list", "5;99;abc;0;7;");
    context.Restart();
    EXPECT_EQ(context.wallet().rewardCacheList, (std::vector<int>{5, 7}));
    EXPECT_EQ(PrefsStore::GetString("reward_cache_list"), "5;7;");
    EXPECT_GE(context.CountLogged(Debug::Level::Warning, "reward_cache_list"), 2);
}

}  // namespace
