#include "board/CoinShootCtrl4.h"

void CoinShootCtrl4::Adapt() {}
void CoinShootCtrl4::PopShootReward() {}
void CoinShootCtrl4::StartShootCoins() {}
void CoinShootCtrl4::PopRamdomObj(int, int) {}
