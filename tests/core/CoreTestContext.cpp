#include "CoreTestContext.h"

#include <unistd.h>

#include <atomic>
#include <cmath>

#include "core/DataMgr.h"
#include "core/GameComponents.h"
#include "core/GameMain.h"
#include "core/GlobalConfig.h"
#include "core/InitScene.h"
#include "core/Loading.h"
#include "core/PropCtrl.h"
#include "economy/CoinCtrl.h"
#include "luckydraw/LDDataCtrl.h"
#include "money/LocalZorbit.h"
#include "platform/engine/SceneManager.h"
#include "platform/outside/OutsideServices.h"
#include "platform/outside/Settings.h"
#include "platform/store/PrefsStore.h"
#include "product/ProductRewardCtrl.h"
#include "ui/LanguageCtrl.h"

namespace fs = std::filesystem;

CoreTestContext::CoreTestContext(Options options) {
    ResetProcessState();
    mPreviousSink = Debug::SetSink(
        [this](Debug::Level level, std::string_view text) { mLog.emplace_back(level, std::string(text)); });

    Settings::Reset();
    GlobalConfig::DeclareSettings();
    OutsideServices::DeclareSettings();

    auto clock = std::make_unique<FakeClock>(DateTime::FromParts(2026, 3, 2, 8, 0, 0));
    mClock = clock.get();
    mClockScope = std::make_unique<ScopedClockSource>(std::move(clock));

    mDisk = options.disk ? options.disk : std::make_shared<MemoryPrefsBackend::Data>();
    PrefsStore::Open(std::make_unique<MemoryPrefsBackend>(mDisk));

    auto statistics = std::make_unique<RecordingStatistics>();
    mStatistics = statistics.get();
    OutsideServices::InstallStatistics(std::move(statistics));
    auto attribution = std::make_unique<ScriptedAttribution>();
    mAttribution = attribution.get();
    OutsideServices::InstallAttribution(std::move(attribution));

    fs::path assets =
        options.replacedTables.empty() ? options.assetsDir : MakeAssetsWith(options.replacedTables);
    mEngine = std::make_unique<Engine>(Engine::Settings{assets});
    RegisterGameComponents(mEngine->registry());
    // As the drivers do: a start stopped by a packaging error keeps nothing of its frame.
    mEngine->AddHook(Engine::Phase::EndOfFrame, [] {
        if (GameMain::StartupFailed()) {
            PrefsStore::Abandon();
        } else {
            PrefsStore::CommitFrame();
        }
    });
}

CoreTestContext::~CoreTestContext() {
    mEngine.reset();
    OutsideServices::Shutdown();
    PrefsStore::Abandon();
    mClockScope.reset();
    ResetProcessState();
    Settings::Reset();
    Debug::SetSink(mPreviousSink);
    if (!mTempAssets.empty()) {
        std::error_code ignored;
        fs::remove_all(mTempAssets, ignored);
    }
}

void CoreTestContext::ResetProcessState() {
    GameMain::IsMoneyUser = false;
    GameMain::dLastExitTime.clear();
    GameMain::onMoneyUserFound = nullptr;
    GameMain::ClearStartupFailure();
    InitScene::bFirstShow = true;
    InitScene::lastTime = DateTime();
    InitScene::themeDataList.clear();
    InitScene::bWarnedBadTheme = false;
    Loading::hasLoading = false;
    PropCtrl::s_LoginDays = 0;
    PropCtrl::s_LoginTime = 0;
    PropCtrl::s_LastRewardTime = DateTime();
    PropCtrl::s_SecondDay = false;
    PropCtrl::s_RatingShowCount = 0;
    PropCtrl::s_ActiveRewardPool.clear();
    PropCtrl::s_TodayRewardPoolCount.clear();
    PropCtrl::s_LifeRewardPoolCount.clear();
    DataMgr::s_RewardPoolList.clear();
    LDDataCtrl::bInit = false;
    CoinCtrl::Shutdown();
    ProductRewardCtrl::Shutdown();
    ProductRewardCtrl::SetCanForceShowForTests(false);
    LocalZorbit::Shutdown();
    LanguageCtrl::Shutdown();
}

fs::path CoreTestContext::ShippedAssets() {
    return fs::path(COINPUSHER_SOURCE_DIR) / "assets";
}

fs::path CoreTestContext::Fixture(const std::string& name) {
    return fs::path(COINPUSHER_FIXTURES_DIR) / "core" / name;
}

// A private assets folder: the shipped scenes and tables, linked, except the replaced tables.
fs::path CoreTestContext::MakeAssetsWith(const std::map<std::string, std::string>& replacedTables) {
    static std::atomic<int> counter{0};
    mTempAssets = fs::temp_directory_path() /
                  ("coinpusher_core_assets_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::remove_all(mTempAssets);
    fs::create_directories(mTempAssets / "JsonFile");
    const fs::path shipped = ShippedAssets();
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped)) {
        if (entry.path().filename() != "JsonFile") {
            fs::create_directory_symlink(entry.path(), mTempAssets / entry.path().filename());
        }
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped / "JsonFile")) {
        if (!replacedTables.count(entry.path().stem().string())) {
            fs::create_symlink(entry.path(), mTempAssets / "JsonFile" / entry.path().filename());
        }
    }
    for (const auto& [table, fixture] : replacedTables) {
        if (!fixture.empty()) fs::copy_file(Fixture(fixture), mTempAssets / "JsonFile" / (table + ".json"));
    }
    return mTempAssets;
}

void CoreTestContext::StartGame() {
    SceneManager::LoadScene("Init");
    Step();
}

void CoreTestContext::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        mClock->Advance(kFrame);
        mEngine->Step(kFrame);
    }
}

void CoreTestContext::RunSeconds(double seconds) {
    Step(static_cast<int>(std::lround(seconds / kFrame)));
}

std::vector<std::string> CoreTestContext::Logged(Debug::Level level) const {
    std::vector<std::string> lines;
    for (const auto& [lineLevel, text] : mLog) {
        if (lineLevel == level) lines.push_back(text);
    }
    return lines;
}

int CoreTestContext::CountLogged(Debug::Level level, const std::string& part) const {
    int count = 0;
    for (const auto& [lineLevel, text] : mLog) {
        if (lineLevel == level && text.find(part) != std::string::npos) ++count;
    }
    return count;
}
