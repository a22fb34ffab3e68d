#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/store/DataFolderLock.h"

class Engine;
class PhysicsWorld;

// Boots the whole game the same way for every driver (windowed, headless, tests): data directory,
// settings, the save store, the trusted clock, the random source, the engine with the game's components,
// the outside services, then the first scene. Owns the frame: Step runs one engine frame and commits the
// store at its end, so a crash loses at most that frame.
class GameApp {
public:
    struct Options {
        std::optional<std::filesystem::path> dataDir;
        std::filesystem::path assetsDir;
        std::optional<std::uint64_t> seed;
        bool headless = true;
        // Headless runs drive the trusted clock with simulated time, so an hour of play takes an hour
        // of game days and cooldowns however fast the frames go.
        bool simulatedClock = true;
        // The world's clocks stand this long after now (a player back from time away).
        double awaySeconds = 0.0;
        // Threads that share a physics step (0: the PHYSICS_THREADS setting; PhysicsSettings::threads
        // says what its 0 means).
        int physicsThreads = 0;
        // The store commits every this many simulated seconds rather than at the end of every frame
        // (0). Only for runs that are repeated rather than resumed after a kill: the game's own promise
        // that a killed game loses at most one frame holds only with 0.
        double saveEverySeconds = 0.0;
    };

    explicit GameApp(Options options);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // False when the game cannot start; StartupError() says why.
    [[nodiscard]] bool Boot();
    void Step(float dt);
    // Commits what is pending and takes everything down; also done by the destructor.
    void Shutdown();

    // A packaging error (a broken shipped table) stops the start; nothing of that frame is kept.
    [[nodiscard]] bool StartupFailed() const;
    [[nodiscard]] std::string StartupError() const;

    Engine& engine() { return *mEngine; }
    const std::filesystem::path& dataDir() const { return mDataDir; }
    double simulatedSeconds() const { return mSimulatedSeconds; }
    std::uint64_t seed() const { return mSeed; }

    // Where the shipped assets are when --assets is not given.
    static std::filesystem::path DefaultAssetsDir(const char* argv0);

private:
    void EndFrame();

    Options mOptions;
    std::filesystem::path mDataDir;
    std::unique_ptr<Engine> mEngine;
    std::unique_ptr<PhysicsWorld> mPhysics;  // made after the engine, gone before it
    DataFolderLock mFolderLock;
    std::string mBootError;
    double mSimulatedSeconds = 0.0;
    double mNextSaveAt = 0.0;
    std::uint64_t mSeed = 0;
    bool mBooted = false;
};
