#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "RecordingBoardLink.h"
#include "core/RecordingStatistics.h"
#include "core/ScriptedAttribution.h"
#include "economy/CoinCtrl.h"
#include "platform/clock/FakeClock.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "support/GameStateReset.h"
#include "support/ScopedFakeClock.h"
#include "support/ScopedLogCapture.h"
#include "support/ScopedMemoryStore.h"

// Just enough world for the economy: an engine on the small economy tables under
// tests/fixtures/economy (or a copy of them), a memory store, a fake clock, a seeded random source,
// recording statistics and attribution, login day 1 with every reward pool active, and the wallet
// loaded as at start-up. No board is up until a test attaches the recording one.
class EconomyTestContext {
public:
    static constexpr uint64_t kSeed = 20260302;

    EconomyTestContext() : EconomyTestContext(FixtureAssets()) {}
    explicit EconomyTestContext(const std::filesystem::path& assetsDir);
    ~EconomyTestContext();
    EconomyTestContext(const EconomyTestContext&) = delete;
    EconomyTestContext& operator=(const EconomyTestContext&) = delete;

    static std::filesystem::path FixtureAssets();

    CoinCtrl& wallet() { return *CoinCtrl::sInstance; }
    FakeClock& clock() { return mClock.clock(); }
    RecordingStatistics& statistics() { return *mStatistics; }
    ScriptedAttribution& attribution() { return *mAttribution; }

    // Registers the recording board with the wallet.
    RecordingBoardLink& AttachBoard();
    // The pool of rewardID can put exactly amount more on the board (negative: over-reserved).
    static void SetAmountLeft(int rewardID, int amount);
    // A restart of the game: the frame is committed, the store reopened on the same data and the
    // wallet created and loaded afresh. The board is detached.
    void Restart();

    int CountLogged(Debug::Level level, const std::string& part) const { return mLog.Count(level, part); }

private:
    void StartWallet();

    // Declared in the order they are needed: the board outlives the wallet that may still call it, the
    // game's statics are put back before anything starts and once the clock and store are gone, and the
    // log outlives everything that may log while going down.
    RecordingBoardLink mBoard;
    GameStateReset mGameState;
    ScopedLogCapture mLog;
    ScopedFakeClock mClock{DateTime::FromParts(2026, 3, 2, 8, 0, 0)};
    ScopedMemoryStore mStore;
    RecordingStatistics* mStatistics = nullptr;
    ScriptedAttribution* mAttribution = nullptr;
    std::unique_ptr<Engine> mEngine;
};
