#pragma once

#include "platform/engine/Behaviour.h"

// The board screen's HUD, as far as the board needs it: which panels are open, the counters it refreshes,
// the slot chances the collector box earns and the side-game panels won pieces open.
class MainMenu : public Behaviour {
public:
    void Read(const ComponentData& data) override;
    void Awake() override;
    void OnDestroy() override;

    // One of the HUD's panels is open (taps drop no coins meanwhile).
    bool IsShowedPanel() const;
    bool IsLevelUpPanelShown() const;
    bool IsKeyRewardPanelShown() const;

    void UpdateUI();
    void UpdateCoinText();
    void UpdateExp();
    void UpdateActivityCoin();
    void UpdateLHJCount();
    void CheckItemBtn();
    void CheckChestState();
    void PlayAddCountAni(int rewardType, float value);
    void PlayRestCoinAni(int kind, int amount);
    // One more board slot chance (a piece fell into the collector box), then a spin attempt.
    void AddLhjCount();
    void StartLHJGame();
    void OpenBuyCoinPanel();
    void ShowLDRecommendPanel();
    void ShowLevelUpPanel();
    void ShowBreakEggPanel();
    void ShowHitMousePanel();
    void TryShowNextBreakEgg();
    void OnShowProductScene(int entrance);

    static MainMenu* sInstance;
};
