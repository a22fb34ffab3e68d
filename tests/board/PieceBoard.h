#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "board/CoinEffect.h"
#include "board/CoinManager.h"
#include "board/NormalResCtrl.h"
#include "board/SaveManager.h"
#include "core/DataMgr.h"
#include "core/GameComponents.h"
#include "core/GameMain.h"
#include "core/PropCtrl.h"
#include "economy/CoinCtrl.h"
#include "menus/MainMenu.h"
#include "platform/clock/Random.h"
#include "platform/engine/ActivationBatch.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PrefsStore.h"
#include "platform/store/PrefsStoreSerializer.h"
#include "support/GameStateReset.h"
#include "support/ScopedFakeClock.h"
#include "support/ScopedLogCapture.h"
#include "support/ScopedMemoryStore.h"

// Just enough board for the pieces: an engine on the shipped assets (piece templates and tables), the
// wallet with its tables, a memory store that commits at the end of every frame as the game does, and
// the board's play field, save store, template holder and HUD. The board controller is there for the
// pieces to find (sInstance and its references) but does not run its own board start.
class PieceBoard {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    PieceBoard() {
        engine = std::make_unique<Engine>(
            Engine::Settings{std::filesystem::path(COINPUSHER_SOURCE_DIR) / "assets"});
        RegisterGameComponents(engine->registry());
        engine->AddHook(Engine::Phase::EndOfFrame, [] { PrefsStore::CommitFrame(); });
        Random::Seed(20260302);
        StartWallet();
        BuildBoard();
    }
    ~PieceBoard() {
        engine.reset();
        CoinCtrl::Shutdown();
    }
    PieceBoard(const PieceBoard&) = delete;
    PieceBoard& operator=(const PieceBoard&) = delete;

    static void StartWallet() {
        CoinCtrl::Init();
        DataMgr::Init();
        PropCtrl::s_LoginDays = 1;
        PropCtrl::InitRewardData();
        PropCtrl::ActiveRewardPool();
    }

    // The board scene's objects, built as the scene builds them (references set before Awake).
    void BuildBoard() {
        ActivationBatch batch(engine->world());
        playField = GameObject::Create("CoinPlayField");
        playField->SetTag("CoinsPlayField");
        playField->transform()->SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
        resources = GameObject::Create("NormalResCtrl")->AddComponent<NormalResCtrl>();
        resources->allCoinsPrefabs = NormalResCtrl::LoadPrefabList("prefabs/catalogue.json");
        save = GameObject::Create("SaveManager")->AddComponent<SaveManager>();
        save->coinPlayField = playField;
        save->preCoinData = SaveManager::LoadPresetFile("prefabs/presets.json");
        menu = GameObject::Create("MainMenu")->AddComponent<MainMenu>();
        board = GameObject::Create("CoinManager")->AddComponent<CoinManager>();
        board->SetEnabled(false);
        board->saveManager = save;
        board->mainMenu = menu;
        board->coinPlayField = playField;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine->Step(kFrame);
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

    // A piece put on the board the way every creator does it: built, counted on the court, given its ids.
    CoinEffect* Drop(int coinID, Vector3 local = {0.0f, 0.0f, 0.05f}, int coinSize = 0) {
        GameObject* piece = resources->CreatePiece(coinID, playField->transform());
        if (!piece) return nullptr;
        piece->transform()->SetLocalPosition(local);
        CoinCtrl& w = wallet();
        w.AddCoinOnTheCourt(coinID);
        const int rewardID = w.CreateRewardID(coinID);
        w.AddRewardIDOnTheCourt(rewardID);
        CoinEffect* effect = piece->GetComponent<CoinEffect>();
        effect->UpdateCoinID(coinID, rewardID, coinSize);
        return effect;
    }

    // What the store's disk holds for the board after a crash now: the pending frame is lost.
    CoinSaveMap CrashAndReadSave() {
        PrefsStore::Abandon();
        store.Reopen();
        return PrefsStoreSerializer::Load<CoinSaveMap>(SaveManager::StorageKey()).value_or(CoinSaveMap{});
    }

    CoinCtrl& wallet() { return *CoinCtrl::sInstance; }

    GameStateReset gameState;
    ScopedLogCapture log;
    ScopedFakeClock clock{DateTime::FromParts(2026, 3, 2, 8, 0, 0)};
    ScopedMemoryStore store;
    std::unique_ptr<Engine> engine;
    GameObject* playField = nullptr;
    NormalResCtrl* resources = nullptr;
    SaveManager* save = nullptr;
    MainMenu* menu = nullptr;
    CoinManager* board = nullptr;
};
