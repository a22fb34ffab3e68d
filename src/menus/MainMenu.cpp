#include "menus/MainMenu.h"

#include "board/CoinManager.h"
#include "core/GameMain.h"
#include "economy/CoinCtrl.h"
#include "platform/engine/SceneManager.h"

MainMenu* MainMenu::sInstance = nullptr;

namespace {

constexpr const char* kProductScene = "ProductReward";

}  // namespace

void MainMenu::Read(const ComponentData&) {}
void MainMenu::Awake() {
    sInstance = this;
}
void MainMenu::OnDestroy() {
    if (sInstance == this) sInstance = nullptr;
}

// ---- Panels -----------------------------------------------------------------------------------------

bool MainMenu::IsShowedPanel() const {
    for (const char* panel : kTapBlockingPanels) {
        if (openPanels.contains(panel)) return true;
    }
    return false;
}

bool MainMenu::IsLevelUpPanelShown() const {
    return IsPanelOpen("levelUpPanel");
}
bool MainMenu::IsKeyRewardPanelShown() const {
    return IsPanelOpen("keyRewardPanel");
}

void MainMenu::OpenPanel(const std::string& panelName) {
    openPanels.insert(panelName);
}
void MainMenu::ClosePanel(const std::string& panelName) {
    openPanels.erase(panelName);
}
bool MainMenu::IsPanelOpen(const std::string& panelName) const {
    return openPanels.contains(panelName);
}

int MainMenu::PanelRequests(const std::string& panelName) const {
    const auto found = panelRequests.find(panelName);
    return found == panelRequests.end() ? 0 : found->second;
}

void MainMenu::CountRequest(const std::string& panelName) {
    ++panelRequests[panelName];
}

// The screens below come with the HUD; until then the board's requests are counted and nothing is shown
// (so nothing is left open that no one could close).
void MainMenu::OpenBuyCoinPanel() {
    CountRequest("buyCoinPanel");
}
void MainMenu::ShowLDRecommendPanel() {
    CountRequest("ldRecommendPanel");
}
void MainMenu::ShowLevelUpPanel() {
    CountRequest("levelUpPanel");
}
void MainMenu::ShowBreakEggPanel() {
    CountRequest("breakEggPanel");
}
void MainMenu::ShowHitMousePanel() {
    CountRequest("hitMousePanel");
}

// No side game is queued without its panels, so the board simply goes on.
void MainMenu::TryShowNextBreakEgg() {
    if (CoinManager::sInstance) CoinManager::sInstance->ContinueGame();
}

void MainMenu::OnShowProductScene(int showType) {
    GameMain::Upload103("bonus_show", std::to_string(showType), "", "");
    SceneManager::LoadScene(kProductScene);
}

// ---- Counters ---------------------------------------------------------------------------------------

void MainMenu::UpdateUI() {
    CheckChestState();
    UpdateCoinText();
    UpdateLHJCount();
    UpdateExp();
    UpdateActivityCoin();
}
void MainMenu::UpdateCoinText() {}
void MainMenu::UpdateExp() {}
void MainMenu::UpdateActivityCoin() {}
void MainMenu::UpdateLHJCount() {}
void MainMenu::CheckItemBtn() {}
void MainMenu::CheckChestState() {}
void MainMenu::PlayAddCountAni(int, float) {}
void MainMenu::PlayRestCoinAni(int, int) {}

// ---- Slot machine -----------------------------------------------------------------------------------

void MainMenu::AddLhjCount() {
    if (CoinCtrl* wallet = CoinCtrl::sInstance) wallet->AddLHJPlayChance();
    UpdateLHJCount();
    StartLHJGame();
}

// The board's slot machine comes later; a spin attempt only refreshes the counter.
void MainMenu::StartLHJGame() {
    UpdateLHJCount();
}
