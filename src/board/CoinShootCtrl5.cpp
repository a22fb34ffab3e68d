#include "board/CoinShootCtrl5.h"

void CoinShootCtrl5::Adapt() {}
void CoinShootCtrl5::PopShootReward() {}
void CoinShootCtrl5::StartShootCoins() {}
void CoinShootCtrl5::PopRamdomObj(int, int) {}
