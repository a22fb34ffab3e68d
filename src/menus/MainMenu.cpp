#include "menus/MainMenu.h"

MainMenu* MainMenu::sInstance = nullptr;

void MainMenu::Read(const ComponentData&) {}
void MainMenu::Awake() { sInstance = this; }
void MainMenu::OnDestroy() {
    if (sInstance == this) sInstance = nullptr;
}
bool MainMenu::IsShowedPanel() const { return false; }
bool MainMenu::IsLevelUpPanelShown() const { return false; }
bool MainMenu::IsKeyRewardPanelShown() const { return false; }
void MainMenu::UpdateUI() {}
void MainMenu::UpdateCoinText() {}
void MainMenu::UpdateExp() {}
void MainMenu::UpdateActivityCoin() {}
void MainMenu::UpdateLHJCount() {}
void MainMenu::CheckItemBtn() {}
void MainMenu::CheckChestState() {}
void MainMenu::PlayAddCountAni(int, float) {}
void MainMenu::PlayRestCoinAni(int, int) {}
void MainMenu::AddLhjCount() {}
void MainMenu::StartLHJGame() {}
void MainMenu::OpenBuyCoinPanel() {}
void MainMenu::ShowLDRecommendPanel() {}
void MainMenu::ShowLevelUpPanel() {}
void MainMenu::ShowBreakEggPanel() {}
void MainMenu::ShowHitMousePanel() {}
void MainMenu::TryShowNextBreakEgg() {}
void MainMenu::OnShowProductScene(int) {}
