#include "board/CoinShootCtrl6.h"

void CoinShootCtrl6::Adapt() {}
void CoinShootCtrl6::PopShootReward() {}
void CoinShootCtrl6::StartShootCoins() {}
void CoinShootCtrl6::PopRamdomObj(int, int) {}
