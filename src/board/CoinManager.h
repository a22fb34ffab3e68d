#pragma once

#include <optional>

#include "economy/CoinBoardLink.h"
#include "platform/clock/DateTime.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"

class RewardInCustomEvent;

class Bumpers;
class CoinShootCtrlBase;
class CoinSpawner;
class CollectBoxCtrl;
class EffectsManager;
class MainMenu;
class Pusher;
class SaveManager;

// The board scene's controller: wires spawner, pusher, wall, collector box, effects, save and shooter
// together and runs the procedures that span them (board start, clear-all, slot prize drops, reward
// forwarding, banners, pause). The economy reaches it as its CoinBoardLink.
class CoinManager : public Behaviour, public CoinBoardLink {
public:
    // Scene settings: references "saveManager", "effectsManager", "coinSpawner", "pushBar", "bumperWall",
    // "collectBox", "mainMenu", "coinPlayField", "coinShootCtrl" and the banner objects "fruitAni",
    // "sweetAni", "prizeAni", "jacketPotAni", "barAni", "wallTextAni", "shakeTextAni", "nickelTextAni",
    // "keyTextAni" (all optional except the play field).
    void Read(const ComponentData& data) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool CanSpawnCoin() const;
    void RemoveCoin();
    void StopShoot();
    void PauseGame();
    void ContinueGame();
    void CheckNewTheme();
    // The cash-out service answered a forwarded reward (whatever the outcome): refresh the balance,
    // at most once per 5 s of a burst of answers.
    void OnLaunchBack(bool success, const std::optional<RewardInCustomEvent>& result);
    // At least rewardWaitTime of trusted time since the last reward request.
    bool PoliceCheck() const;

    // CoinBoardLink.
    void TryGetReward() override;
    void ClearAll() override;
    void ClearCoinObj() override;
    void TryLoadPreCoins() override;
    void EndClearAll() override;
    void PopReward() override;
    void AddNewFruit(int fruitID) override;
    void AddSuperShake() override;
    void PopShootReward() override;
    bool IsShootState() const override { return isShootOpen; }
    bool IsPauseGame() const override { return pauseGame; }
    void PopWallCoin(int amount) override;
    void PopShakeCoin(int amount) override;
    void PopNickelCoin(int amount) override;
    void PopEggCoin(int amount) override;
    void PopMouseCoin(int amount) override;
    void PopExp1Coin(int amount) override;
    void PopExp2Coin(int amount) override;
    void PopSlotCoin(int amount) override;
    void PopKey(int keyLevel, int amount) override;
    void StartPopItem() override;
    void UpdateCoinText() override;
    void CheckChestState() override;
    void ShowLevelUpPanel() override;
    bool IsLevelUpPanelShown() const override;
    void TryShowNextBreakEgg() override;

    // Banners.
    void ShowFruitAni();
    void ShowSweetAni();
    void ShowPrizeAni();
    void ShowJacketPotAni();
    void ShowBarAni();
    void ShowWallTextAni();
    void ShowShakeTextAni();
    void ShowNickelTextAni();
    void ShowKeyTextAni();
    void ShowSweetAni2();

    static CoinManager* sInstance;
    static constexpr float rewardWaitTime = 0.1f;

    Handle<SaveManager> saveManager;
    Handle<EffectsManager> effectsManager;
    Handle<CoinSpawner> coinSpawner;
    Handle<Pusher> pushBar;
    Handle<Bumpers> bumperWall;
    Handle<CollectBoxCtrl> collectBox;
    Handle<MainMenu> mainMenu;
    Handle<GameObject> coinPlayField;
    Handle<CoinShootCtrlBase> coinShootCtrl;
    Handle<GameObject> fruitAni, sweetAni, prizeAni, jacketPotAni, barAni, wallTextAni, shakeTextAni,
        nickelTextAni, keyTextAni;
    RoutineHandle PopRewardTimer;
    RoutineHandle GetZorbitRewardTimer;
    RoutineHandle delayUpdateUserInfoTimer;
    DateTime lastAskTime;
    float updateTime = 0.0f;
    float delayTime = 2.0f;
    bool isShootOpen = false;
    bool pauseGame = false;
    // This run's tally for the summary line (not saved): pieces taken by a win zone, by a loss zone.
    int piecesWon = 0;
    int piecesLost = 0;
    // Pieces the table guard lifted back out of the table.
    int piecesRescued = 0;

    // The HUD's prefs key of the forced first product-prize visit.
    static constexpr const char* kFirstClearShowProductKey = "first_clear_out_show_product_panel";

private:
    Routine IPopReward();
    Routine IThemeCheck();
    Routine IGetRewardTimer();
    Routine IDelayUpdateTime();
    Routine ITryProductPanel();
    // Local-ledger installations book the whole queue at once.
    void FastGetReward();
    void TryForceShowProduct();
    void ForceShowProduct();
    void DelayStartLHJ();
    void StartLHJGame();
    // Shows the banner and hides it after the given seconds; a missing banner is skipped.
    void ShowBanner(const Handle<GameObject>& banner, float hideAfter);

    RoutineHandle productTimer;
    int lastThemeBalance = 0;
    static constexpr float kThemeCheckSeconds = 1.0f;
};
