#include "board/CoinShootCtrl42.h"

void CoinShootCtrl42::Adapt() {}
void CoinShootCtrl42::PopShootReward() {}
void CoinShootCtrl42::StartShootCoins() {}
void CoinShootCtrl42::PopRamdomObj(int, int) {}
