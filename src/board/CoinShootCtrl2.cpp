#include "board/CoinShootCtrl2.h"

void CoinShootCtrl2::Adapt() {}
void CoinShootCtrl2::PopShootReward() {}
void CoinShootCtrl2::StartShootCoins() {}
void CoinShootCtrl2::PopRamdomObj(int, int) {}
