#include "board/CoinManager.h"

CoinManager* CoinManager::sInstance = nullptr;

void CoinManager::Read(const ComponentData&) {}
void CoinManager::Awake() {}
void CoinManager::Start() { sInstance = this; }
void CoinManager::OnDestroy() {
    if (sInstance == this) sInstance = nullptr;
}
bool CoinManager::CanSpawnCoin() const { return false; }
void CoinManager::RemoveCoin() {}
void CoinManager::StopShoot() { isShootOpen = false; }
void CoinManager::PauseGame() { pauseGame = true; }
void CoinManager::ContinueGame() { pauseGame = false; }
void CoinManager::CheckNewTheme() {}
void CoinManager::TryGetReward() {}
void CoinManager::ClearAll() {}
void CoinManager::ClearCoinObj() {}
void CoinManager::TryLoadPreCoins() {}
void CoinManager::EndClearAll() {}
void CoinManager::PopReward() {}
void CoinManager::AddNewFruit(int) {}
void CoinManager::AddSuperShake() {}
void CoinManager::PopShootReward() { isShootOpen = true; }
void CoinManager::PopWallCoin(int) {}
void CoinManager::PopShakeCoin(int) {}
void CoinManager::PopNickelCoin(int) {}
void CoinManager::PopEggCoin(int) {}
void CoinManager::PopMouseCoin(int) {}
void CoinManager::PopExp1Coin(int) {}
void CoinManager::PopExp2Coin(int) {}
void CoinManager::PopSlotCoin(int) {}
void CoinManager::PopKey(int, int) {}
void CoinManager::StartPopItem() {}
void CoinManager::UpdateCoinText() {}
void CoinManager::CheckChestState() {}
void CoinManager::ShowLevelUpPanel() {}
bool CoinManager::IsLevelUpPanelShown() const { return false; }
void CoinManager::TryShowNextBreakEgg() {}
void CoinManager::ShowFruitAni() {}
void CoinManager::ShowSweetAni() {}
void CoinManager::ShowPrizeAni() {}
void CoinManager::ShowJacketPotAni() {}
void CoinManager::ShowBarAni() {}
void CoinManager::ShowWallTextAni() {}
void CoinManager::ShowShakeTextAni() {}
void CoinManager::ShowNickelTextAni() {}
void CoinManager::ShowKeyTextAni() {}
