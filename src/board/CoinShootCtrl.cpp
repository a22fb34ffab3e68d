#include "board/CoinShootCtrl.h"

void CoinShootCtrl::Adapt() {}
void CoinShootCtrl::PopShootReward() {}
void CoinShootCtrl::StartShootCoins() {}
void CoinShootCtrl::PopRamdomObj(int, int) {}
