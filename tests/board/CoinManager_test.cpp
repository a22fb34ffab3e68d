#include <gtest/gtest.h>

#include <vector>

#include "board/CollectBoxCtrl.h"
#include "core/GameMain.h"
#include "fixtures/board_controller/BoardControllerWorld.h"
#include "money/ZorbitSDK.h"

namespace {

class CoinManagerTest : public BoardControllerWorld {
protected:
    // Game times at which the pending cash amount went down, stepping until `seconds` have passed.
    std::vector<double> CashDropTimes(double seconds) {
        std::vector<double> times;
        int last = wallet().lhjPopCashAmount;
        // The small margin in the loop keeps rounding in the summed time from adding one frame too
        // many.
        const double until = Time::timeAsDouble() + seconds;
        while (Time::timeAsDouble() < until - 1e-6) {
            Step();
            // Notes the time once per frame, however far the amount fell in it; a rise is not
            // noted.
            if (wallet().lhjPopCashAmount < last) times.push_back(Time::timeAsDouble());
            last = wallet().lhjPopCashAmount;
        }
        return times;
    }
};

TEST_F(CoinManagerTest, BoardStartWhileClearingSweepsAgainTwoSecondsLaterAndDropsNoPrizes) {
    // Has to come before BuildBoard, since the case under test is a board that starts while the
    // clearing is already under way.
    wallet().StartClearCourt();
    wallet().AddLHJPopCashAmount(3);
    BuildBoard();
    GameObject* box = GameObject::Create("CollectBox");
    manager->collectBox = box->AddComponent<CollectBoxCtrl>();

    // 1.9 s and then 2.1 s enclose the sweep at two seconds.
    StepSeconds(1.9);
    EXPECT_TRUE(box->activeSelf()) << "not yet swept";
    StepSeconds(0.2);
    EXPECT_FALSE(box->activeSelf()) << "the sweep hides the collector box";
    StepSeconds(3.0);
    EXPECT_EQ(wallet().lhjPopCashAmount, 3) << "no slot prizes fall into the sweep";
    EXPECT_TRUE(Pieces().empty());
    EXPECT_TRUE(wallet().IsClearingCourt());

    // The sweep's end: the prizes come after all.
    wallet().EndClearCourt();
    manager->PopReward();
    // Three prizes a fifth of a second apart, the first at once, are out after about 0.4 s.
    StepSeconds(1.0);
    EXPECT_EQ(wallet().lhjPopCashAmount, 0);
}

TEST_F(CoinManagerTest, PauseHoldsPrizeDropsAndContinueResumesThemEveryFifthOfASecond) {
    BuildBoard();
    Step();
    wallet().AddLHJPopCashAmount(5);
    manager->PopReward();
    ASSERT_EQ(wallet().lhjPopCashAmount, 4) << "the first prize drops at once";

    manager->PauseGame();
    const double pausedAt = Time::timeAsDouble();
    const std::vector<double> whilePaused = CashDropTimes(3.0);
    ASSERT_LE(whilePaused.size(), 1u) << "held while paused";
    // The drop already timed when the pause came may still fall; nothing after it.
    if (!whilePaused.empty()) {
        // A drop timed just before the pause is at most 0.2 s away, plus the frame it lands on.
        EXPECT_LE(whilePaused[0] - pausedAt, 0.2 + kFrame);
    }

    manager->ContinueGame();
    const double resumedAt = Time::timeAsDouble();
    const std::vector<double> drops = CashDropTimes(3.0);
    // Four prizes were left at the pause, or three if one still fell during it.
    ASSERT_EQ(drops.size(), 4u - whilePaused.size());
    EXPECT_LE(drops[0] - resumedAt, 1.0 + 0.2 + 2 * kFrame) << "the pause is polled once a second";
    // Drops can happen only on a frame, so a gap may be off by a little over one frame: 1.5 frames
    // are 25 ms.
    for (size_t i = 1; i < drops.size(); ++i)
        EXPECT_NEAR(drops[i] - drops[i - 1], 0.2, 1.5 * kFrame);
    EXPECT_EQ(Pieces().size(), 5u);
}

TEST_F(CoinManagerTest, QueuedRewardsReachTheServiceOnePerFrameAtLeastATenthApart) {
    BuildBoard();
    Step();
    for (int id = 60; id < 70; ++id)
        wallet().AddZorbitReward(id);

    std::vector<double> sentAt;
    // Ten requests a tenth apart need about one second. The limit of 200 frames, over three
    // seconds, ends the loop if they never come.
    for (int frame = 0; frame < 200 && cashOut->Launches().size() < 10; ++frame) {
        const size_t before = cashOut->Launches().size();
        Step();
        ASSERT_LE(cashOut->Launches().size() - before, 1u) << "at most one request per frame";
        if (cashOut->Launches().size() > before) sentAt.push_back(Time::timeAsDouble());
    }
    const std::vector<int> expected = {60, 61, 62, 63, 64, 65, 66, 67, 68, 69};
    EXPECT_EQ(cashOut->Launches(), expected) << "oldest first";
    // The tolerance is for rounding in the clock, far below the length of a frame.
    for (size_t i = 1; i < sentAt.size(); ++i)
        EXPECT_GE(sentAt[i] - sentAt[i - 1], 0.1 - 1e-4);
    EXPECT_TRUE(wallet().rewardCacheList.empty());
    for (int id : expected)
        EXPECT_EQ(PropCtrl::GetTodayRewardCount(id), 1) << id;
}

TEST_F(CoinManagerTest, LocalLedgerBooksTheWholeQueueInOneFrame) {
    // This stored version switches to the local ledger, which the next line confirms before the
    // board is built.
    PrefsStore::SetInt("game_version", 3);
    ASSERT_TRUE(PropCtrl::IsSuperVersion3());
    BuildBoard();
    Step();
    const double cashBefore = LocalZorbit::Instance()->GetCash();

    for (int id = 60; id < 70; ++id)
        wallet().AddZorbitReward(id);

    // No Step has run since the rewards were added, so the queue must be emptied within the
    // AddZorbitReward calls themselves.
    EXPECT_TRUE(wallet().rewardCacheList.empty());
    for (int id = 60; id < 70; ++id)
        EXPECT_EQ(PropCtrl::GetTodayRewardCount(id), 1) << id;
    EXPECT_GT(LocalZorbit::Instance()->GetCash(), cashBefore);
    EXPECT_TRUE(cashOut->Launches().empty() || cashOut->Launches().front() >= 60);
}

TEST_F(CoinManagerTest, BurstOfServiceAnswersGivesOneBalanceRefreshAboutFiveSecondsAfterTheLast) {
    BuildBoard();
    // Puts any refresh from the board's start more than five seconds back, so the next answer is
    // not held up by it.
    StepSeconds(6.0);
    ZorbitSDK::Instance();
    // Counts are compared with this start value, because the board may already have asked for the
    // balance.
    const int before = cashOut->Count("userInfo");

    manager->OnLaunchBack(true, std::nullopt);
    EXPECT_EQ(cashOut->Count("userInfo"), before + 1) << "long after the last refresh: at once";

    // Answers arrive at 0.7, 1.4, 2.1 and 2.8 s, successes and failures mixed; both kinds must
    // restart the countdown.
    for (int answer = 0; answer < 4; ++answer) {
        StepSeconds(0.7);
        manager->OnLaunchBack(answer % 2 == 0, std::nullopt);
    }
    // A countdown running from the first of these answers would end 2.9 s into this wait and fail
    // the check. Counted from the last one, 4.8 s is too early and 6.1 s is past it.
    StepSeconds(4.8);
    EXPECT_EQ(cashOut->Count("userInfo"), before + 1) << "still counting down";
    StepSeconds(1.3);
    EXPECT_EQ(cashOut->Count("userInfo"), before + 2);
    StepSeconds(8.0);
    EXPECT_EQ(cashOut->Count("userInfo"), before + 2) << "one refresh for the whole burst";
}

TEST_F(CoinManagerTest, ForcedProductVisitWaitsForTheLevelUpPanel) {
    GameMain::IsMoneyUser = true;
    BuildBoard();
    Step();
    // Opened before the clearing ends, so the visit is already blocked when it becomes due.
    menu->OpenPanel("levelUpPanel");
    manager->EndClearAll();
    StepSeconds(6.0);
    EXPECT_EQ(PrefsStore::GetInt(CoinManager::kFirstClearShowProductKey, 0), 0);
    EXPECT_EQ(statistics->Count("bonus_show"), 0);

    menu->ClosePanel("levelUpPanel");
    StepSeconds(3.5);  // the scene change to the product screen takes the board away
    EXPECT_EQ(PrefsStore::GetInt(CoinManager::kFirstClearShowProductKey, 0), 1);
    ASSERT_EQ(statistics->Count("bonus_show"), 1);
    EXPECT_EQ(statistics->With("bonus_show")[0].statisticsObject, "2");
    EXPECT_EQ(PrefsStore::GetInt("force_show_pd_count", -1), 2);
    // The board went with its scene, so manager must not be used after this point.
    EXPECT_EQ(CoinManager::sInstance, nullptr);
}

TEST_F(CoinManagerTest, ForcedProductVisitNeverHappensOutsideTheMoneyModelOrTwice) {
    struct Case {
        bool moneyModel;
        int storedFlag;
    };
    // Each case lacks one condition: the first the money model, the second an unset flag. Both run
    // on one board, built in the first pass.
    for (const Case c : {Case{false, 0}, Case{true, 1}}) {
        GameMain::IsMoneyUser = c.moneyModel;
        PrefsStore::SetInt(CoinManager::kFirstClearShowProductKey, c.storedFlag);
        if (!manager) BuildBoard();
        Step();
        manager->EndClearAll();
        StepSeconds(6.0);
        EXPECT_EQ(statistics->Count("bonus_show"), 0) << c.moneyModel;
        EXPECT_EQ(PrefsStore::GetInt(CoinManager::kFirstClearShowProductKey, 0), c.storedFlag);
        EXPECT_NE(CoinManager::sInstance, nullptr);
    }
}

TEST_F(CoinManagerTest, ClearCoinObjRemovesEveryPieceAndLeavesOtherChildren) {
    BuildBoard();
    Step();
    // Sits under the field without being a piece, so it shows that the clearing picks out pieces
    // and does not empty the field.
    GameObject* rail = GameObject::Create("Rail", field->transform());
    for (int i = 0; i < 4; ++i)
        spawner->SpawnCoin({2.0f, 0.0f, 0.0f});
    ASSERT_EQ(Pieces().size(), 4u);

    manager->ClearCoinObj();
    Step();
    EXPECT_TRUE(Pieces().empty());
    EXPECT_TRUE(rail->IsAlive());
}

TEST_F(CoinManagerTest, BoardRegistersWithTheEconomyUntilItGoes) {
    BuildBoard();
    Step();
    EXPECT_EQ(wallet().GetBoardLink(), manager);
    EXPECT_EQ(CoinManager::sInstance, manager);
    // No frame runs before the checks, so both links must be cleared during the destruction
    // itself.
    Object::DestroyImmediate(manager->gameObject());
    EXPECT_EQ(wallet().GetBoardLink(), nullptr);
    EXPECT_EQ(CoinManager::sInstance, nullptr);
}

TEST_F(CoinManagerTest, BannersShowAndHideOnTime) {
    BuildBoard();
    GameObject* jackpot = GameObject::Create("JackpotBanner");
    jackpot->SetActive(false);
    manager->jacketPotAni = jackpot;
    Step();

    manager->ShowJacketPotAni();
    manager->ShowFruitAni();  // no fruit banner on this board: nothing happens
    EXPECT_TRUE(jackpot->activeSelf());
    // Still up at 1.7 s and gone at 1.9 s, which places the end of the banner between the two.
    StepSeconds(1.7);
    EXPECT_TRUE(jackpot->activeSelf());
    StepSeconds(0.2);
    EXPECT_FALSE(jackpot->activeSelf());
}

}  // namespace
