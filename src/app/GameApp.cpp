#include "app/GameApp.h"

#include <chrono>
#include <random>
#include <system_error>

#include "ads/AdsHelper.h"
#include "core/GameComponents.h"
#include "core/GameMain.h"
#include "core/GlobalConfig.h"
#include "platform/audio/AudioDevice.h"
#include "platform/clock/BootClock.h"
#include "platform/clock/DeviceClock.h"
#include "platform/clock/MonotonicTrustedClock.h"
#include "platform/clock/OffsetClock.h"
#include "platform/clock/Random.h"
#include "platform/clock/TrustedClock.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/outside/OutsideServices.h"
#include "platform/outside/Settings.h"
#include "platform/outside/TimeServiceSimulator.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/WorldPointer.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/DataFolderLock.h"
#include "platform/store/PrefsStore.h"

namespace fs = std::filesystem;

namespace {

// Threads that share a physics step; 0 leaves it to the physics world (see PhysicsSettings::threads).
constexpr const char* kPhysicsThreads = "PHYSICS_THREADS";

}  // namespace

GameApp::GameApp(Options options) : mOptions(std::move(options)) {}

GameApp::~GameApp() {
    Shutdown();
}

fs::path GameApp::DefaultAssetsDir(const char* argv0) {
    if (const char* env = std::getenv("COINPUSHER_ASSETS")) return env;
    std::error_code ec;
    // The build tree links assets/ next to the executable; an installed game keeps them in the shared
    // data folder of its prefix (/usr/games/coinpusher reads /usr/share/games/coinpusher/assets).
    fs::path exe = fs::canonical("/proc/self/exe", ec);
    if (ec && argv0) exe = fs::absolute(argv0, ec);
    for (fs::path dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
        for (const fs::path& assets : {dir / "assets", dir / "share" / "games" / "coinpusher" / "assets"}) {
            if (fs::exists(assets / "scenes" / "Init.json", ec)) return assets;
        }
    }
    return fs::path(COINPUSHER_SOURCE_DIR) / "assets";
}

bool GameApp::Boot() {
    std::error_code ec;
    if (!fs::exists(mOptions.assetsDir / "scenes" / "Init.json", ec)) {
        mBootError = "no game assets in " + mOptions.assetsDir.string() + " (scenes/Init.json is missing)";
        return false;
    }
    mDataDir = DataDirectory::Resolve(mOptions.dataDir);
    // Two games on one folder would overwrite each other's saves: the second leaves everything as it is.
    DataFolderLock::Result folder = DataFolderLock::Acquire(mDataDir);
    if (folder.heldElsewhere) {
        mBootError = "the game is already running with the data folder " + mDataDir.string() +
                     (folder.holderPid ? " (process " + std::to_string(*folder.holderPid) + ")" : std::string()) +
                     "; close it first, or give this one another --data-dir";
        return false;
    }
    if (!folder.error.empty()) Debug::LogWarning("store: " + folder.error + "; nothing stops a second game on it");
    mFolderLock = std::move(folder.lock);

    GlobalConfig::DeclareSettings();
    OutsideServices::DeclareSettings();
    AdsHelper::DeclareSettings();
    TimeServiceSimulator::DeclareSettings();
    Settings::Declare(kPhysicsThreads, 0);
    Settings::Load(mDataDir);

    if (!PrefsStore::OpenFile(DataDirectory::StoreFile(mDataDir))) {
        Debug::LogError("the save could not be opened; this run keeps its progress in memory only");
    }
    // The start's many saves (a fresh game sets up every controller) reach the disk in one sync.
    PrefsStore::SyncOnceThisFrame();

    // Game time follows the time service, or the time since boot, rather than a device clock the
    // player can set; headless runs carry it with their simulated time. A player back from time away
    // finds the whole world that far on: the device clock, the time since boot and the time server.
    const auto away = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::duration<double>(mOptions.awaySeconds));
    std::unique_ptr<ClockSource> device = std::make_unique<DeviceClock>();
    if (away.count() > 0) device = std::make_unique<OffsetClock>(std::move(device), TimeSpan(away.count() / 100));
    MonotonicTrustedClock::Sources clock{std::move(device), BootClock::SinceBoot,
                                         [away] { return BootClock::SinceBoot() + away; }, BootClock::BootId,
                                         TimeServiceSimulator::FromSettings(away)};
    if (mOptions.simulatedClock) {
        clock.elapsed = [this] {
            return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(mSimulatedSeconds));
        };
    }
    TrustedClock::SetSource(std::make_unique<MonotonicTrustedClock>(std::move(clock)));

    mSeed = mOptions.seed ? *mOptions.seed : std::random_device{}();
    Random::Seed(mSeed);

    AudioDevice::Start(mOptions.headless);
    mEngine = std::make_unique<Engine>(Engine::Settings{mOptions.assetsDir});
    PhysicsSettings physics;
    physics.threads = mOptions.physicsThreads > 0 ? mOptions.physicsThreads : Settings::GetInt(kPhysicsThreads, 0);
    mPhysics = PhysicsWorld::Attach(*mEngine, physics);
    WorldPointer::Install();
    RegisterGameComponents(mEngine->registry());
    OutsideServices::Configure(mDataDir);
    OutsideServices::SetOpenLinksOnDesktop(!mOptions.headless);
    mEngine->AddHook(Engine::Phase::EndOfFrame, [this] { EndFrame(); });

    if (!SceneManager::LoadScene("Init")) {
        mBootError = "the first scene \"Init\" could not be loaded";
        return false;
    }
    mBooted = true;
    return true;
}

void GameApp::Step(float dt) {
    // Time moves first, so a simulated clock read during the frame already includes this step.
    mSimulatedSeconds += dt;
    mEngine->Step(dt);
}

void GameApp::EndFrame() {
    if (GameMain::StartupFailed()) {
        // A broken shipped table: the player's save must not change because of it.
        PrefsStore::Abandon();
        return;
    }
    TrustedClock::Tick();
    if (mOptions.saveEverySeconds > 0.0) {
        if (mSimulatedSeconds + 1e-9 < mNextSaveAt) return;
        mNextSaveAt = mSimulatedSeconds + mOptions.saveEverySeconds;
    }
    PrefsStore::CommitFrame();
}

bool GameApp::StartupFailed() const {
    return !mBootError.empty() || GameMain::StartupFailed();
}

std::string GameApp::StartupError() const {
    if (!mBootError.empty()) return mBootError;
    return GameMain::StartupError();
}

void GameApp::Shutdown() {
    if (!mEngine && !mBooted) return;
    // After a failed start nothing may reach the save, not even what the teardown writes.
    const bool keepProgress = !GameMain::StartupFailed();
    if (!keepProgress) PrefsStore::Abandon();
    mPhysics.reset();
    mEngine.reset();
    AudioDevice::Shutdown();
    OutsideServices::Shutdown();
    if (keepProgress) {
        TrustedClock::Tick();
        PrefsStore::Close();
    }
    TrustedClock::SetSource(nullptr);
    mFolderLock.Release();
    mBooted = false;
}
