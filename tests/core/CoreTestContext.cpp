/*
 * Builds a fresh application core for one test and drives it frame by frame. The constructor
 * declares the settings, installs the test services and settles the assets folder before it
 * creates the engine, whose end-of-frame hook commits or abandons the store. StartGame loads the
 * first scene, and Step moves clock and engine together.
 */
#include "CoreTestContext.h"

#include <cmath>

#include "core/GameComponents.h"
#include "core/GameMain.h"
#include "core/GlobalConfig.h"
#include "platform/engine/SceneManager.h"
#include "platform/outside/OutsideServices.h"
#include "platform/outside/Settings.h"
#include "platform/store/PrefsStore.h"

namespace fs = std::filesystem;

CoreTestContext::CoreTestContext(Options options) : mStore(options.disk) {
    Settings::Reset();
    GlobalConfig::DeclareSettings();
    OutsideServices::DeclareSettings();

    auto statistics = std::make_unique<RecordingStatistics>();
    // The pointer is taken before the move, because OutsideServices owns the object from then on.
    mStatistics = statistics.get();
    OutsideServices::InstallStatistics(std::move(statistics));
    auto attribution = std::make_unique<ScriptedAttribution>();
    mAttribution = attribution.get();
    OutsideServices::InstallAttribution(std::move(attribution));

    fs::path assets = options.assetsDir;
    // Replaced tables are laid over the shipped assets, so options.assetsDir has no effect in this
    // case.
    if (!options.replacedTables.empty()) {
        std::map<std::string, fs::path> files;
        for (const auto& [table, fixture] : options.replacedTables)
            files[table] = fixture.empty() ? fs::path() : Fixture(fixture);
        mPatchedAssets = std::make_unique<PatchedAssets>(ShippedAssets(), files);
        assets = mPatchedAssets->Path();
    }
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
    // The engine goes first, while the services and settings its objects may use still exist.
    mEngine.reset();
    OutsideServices::Shutdown();
    Settings::Reset();
}

fs::path CoreTestContext::ShippedAssets() {
    return fs::path(COINPUSHER_SOURCE_DIR) / "assets";
}

fs::path CoreTestContext::Fixture(const std::string& name) {
    return fs::path(COINPUSHER_FIXTURES_DIR) / "core" / name;
}

void CoreTestContext::StartGame() {
    SceneManager::LoadScene("Init");
    Step();
}

void CoreTestContext::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        clock().Advance(kFrame);
        mEngine->Step(kFrame);
    }
}

void CoreTestContext::RunSeconds(double seconds) {
    // Rounds because kFrame as a float is slightly more than 1/60: 1.0 / kFrame is just under 60,
    // and cutting it off would run 59 frames.
    Step(static_cast<int>(std::lround(seconds / kFrame)));
}

std::vector<std::string> CoreTestContext::Logged(Debug::Level level) const {
    return mLog.Texts(level);
}

int CoreTestContext::CountLogged(Debug::Level level, const std::string& part) const {
    return mLog.Count(level, part);
}
