/*
 * Builds and takes down the world the economy tests run in. The recording services go in first,
 * then the engine, the random seed and the wallet; teardown drops the engine before the services.
 * A restart repeats only the wallet's start-up on the kept store.
 */
#include "EconomyTestContext.h"

#include "core/DataMgr.h"
#include "core/PropCtrl.h"
#include "platform/clock/Random.h"
#include "platform/outside/OutsideServices.h"
#include "platform/store/PrefsStore.h"

EconomyTestContext::EconomyTestContext(const std::filesystem::path& assetsDir) {
    auto statistics = std::make_unique<RecordingStatistics>();
    // The plain pointer is taken before ownership moves to OutsideServices.
    mStatistics = statistics.get();
    OutsideServices::InstallStatistics(std::move(statistics));
    auto attribution = std::make_unique<ScriptedAttribution>();
    mAttribution = attribution.get();
    OutsideServices::InstallAttribution(std::move(attribution));

    mEngine = std::make_unique<Engine>(Engine::Settings{assetsDir});
    // Seeded before the wallet starts, so draws made during start-up repeat too.
    Random::Seed(kSeed);
    StartWallet();
}

EconomyTestContext::~EconomyTestContext() {
    mEngine.reset();
    OutsideServices::Shutdown();
}

std::filesystem::path EconomyTestContext::FixtureAssets() {
    return std::filesystem::path(COINPUSHER_FIXTURES_DIR) / "economy";
}

// As the start-up does it: the wallet, its tables and the pools, then the first login day.
void EconomyTestContext::StartWallet() {
    CoinCtrl::Init();
    DataMgr::Init();
    PropCtrl::s_LoginDays = 1;
    PropCtrl::InitRewardData();
    PropCtrl::ActiveRewardPool();
}

RecordingBoardLink& EconomyTestContext::AttachBoard() {
    wallet().SetBoardLink(&mBoard);
    return mBoard;
}

void EconomyTestContext::SetAmountLeft(int rewardID, int amount) {
    // Reward ids start at 1 and list positions at 0.
    CRewardPool& pool = DataMgr::s_RewardPoolList.at(rewardID - 1);
    // With 3 given today, 1 on the board and an amount of 2, the limit becomes 6.
    pool.m_DayLimit = amount + PropCtrl::GetTodayRewardCount(rewardID) +
                      (CoinCtrl::sInstance ? CoinCtrl::sInstance->GetRewardAmountInCourt(rewardID) : 0);
    pool.m_LifeLimit = 1'000'000;
}

void EconomyTestContext::Restart() {
    // Values not yet committed must reach the store before it is reopened.
    PrefsStore::CommitFrame();
    mStore.Reopen();
    CoinCtrl::Shutdown();
    StartWallet();
}
