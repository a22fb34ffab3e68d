#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/engine/Behaviour.h"

// The board screen's HUD, as far as the board needs it: which panels are open, the counters it refreshes,
// the slot chances the collector box earns and the side-game panels won pieces open. Panels are known by
// name ("buyCoinPanel", "levelUpPanel", ...); those without a screen yet only count how often they were
// asked for.
class MainMenu : public Behaviour {
public:
    // The panels that block taps on the board while one is open.
    static constexpr const char* kTapBlockingPanels[] = {"settingPanel",  "redeemPanel", "shakeItemPanel",
                                                         "wallItemPanel", "fruitPanel",  "buyCoinPanel"};

    void Read(const ComponentData& data) override;
    void Awake() override;
    void OnDestroy() override;

    // One of the HUD's tap-blocking panels is open (taps drop no coins meanwhile).
    bool IsShowedPanel() const;
    bool IsLevelUpPanelShown() const;
    bool IsKeyRewardPanelShown() const;

    void OpenPanel(const std::string& panelName);
    void ClosePanel(const std::string& panelName);
    bool IsPanelOpen(const std::string& panelName) const;
    // How often the board asked for a panel that has no screen yet.
    int PanelRequests(const std::string& panelName) const;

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
    // Reports "bonus_show" with the show type and opens the product-prize screen.
    void OnShowProductScene(int showType);

    static MainMenu* sInstance;

private:
    void CountRequest(const std::string& panelName);

    std::set<std::string> openPanels;
    std::map<std::string, int> panelRequests;
};
