#include "EconomyTestContext.h"

#include "core/DataMgr.h"
#include "core/GameMain.h"
#include "core/InitScene.h"
#include "core/PropCtrl.h"
#include "economy/TreasureRewardCtrl.h"
#include "platform/clock/Random.h"
#include "platform/outside/OutsideServices.h"
#include "platform/store/PrefsStore.h"

EconomyTestContext::EconomyTestContext(const std::filesystem::path& assetsDir) {
    ResetProcessState();
    mPreviousSink = Debug::SetSink(
        [this](Debug::Level level, std::string_view text) { mLog.emplace_back(level, std::string(text)); });

    auto clock = std::make_unique<FakeClock>(DateTime::FromParts(2026, 3, 2, 8, 0, 0));
    mClock = clock.get();
    mClockScope = std::make_unique<ScopedClockSource>(std::move(clock));

    mDisk = std::make_shared<MemoryPrefsBackend::Data>();
    PrefsStore::Open(std::make_unique<MemoryPrefsBackend>(mDisk));

    auto statistics = std::make_unique<RecordingStatistics>();
    mStatistics = statistics.get();
    OutsideServices::InstallStatistics(std::move(statistics));
    auto attribution = std::make_unique<ScriptedAttribution>();
    mAttribution = attribution.get();
    OutsideServices::InstallAttribution(std::move(attribution));

    mEngine = std::make_unique<Engine>(Engine::Settings{assetsDir});
    Random::Seed(kSeed);
    StartWallet();
}

EconomyTestContext::~EconomyTestContext() {
    mEngine.reset();
    OutsideServices::Shutdown();
    PrefsStore::Abandon();
    mClockScope.reset();
    ResetProcessState();
    Debug::SetSink(mPreviousSink);
}

std::filesystem::path EconomyTestContext::FixtureAssets() {
    return std::filesystem::path(COINPUSHER_FIXTURES_DIR) / "economy";
}

void EconomyTestContext::ResetProcessState() {
    GameMain::IsMoneyUser = false;
    InitScene::themeDataList.clear();
    PropCtrl::s_LoginDays = 0;
    PropCtrl::s_ActiveRewardPool.clear();
    PropCtrl::s_TodayRewardPoolCount.clear();
    PropCtrl::s_LifeRewardPoolCount.clear();
    DataMgr::s_RewardPoolList.clear();
    TreasureRewardCtrl::sTreasureRewardList.clear();
    CoinCtrl::Shutdown();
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
    CRewardPool& pool = DataMgr::s_RewardPoolList.at(rewardID - 1);
    pool.m_DayLimit = amount + PropCtrl::GetTodayRewardCount(rewardID) +
                      (CoinCtrl::sInstance ? CoinCtrl::sInstance->GetRewardAmountInCourt(rewardID) : 0);
    pool.m_LifeLimit = 1'000'000;
}

void EconomyTestContext::Restart() {
    PrefsStore::CommitFrame();
    PrefsStore::Open(std::make_unique<MemoryPrefsBackend>(mDisk));
    CoinCtrl::Shutdown();
    StartWallet();
}

int EconomyTestContext::CountLogged(Debug::Level level, const std::string& part) const {
    int count = 0;
    for (const auto& [lineLevel, text] : mLog) {
        if (lineLevel == level && text.find(part) != std::string::npos) ++count;
    }
    return count;
}
