#include "board/CoinSpawner.h"

void CoinSpawner::Read(const ComponentData&) {}
void CoinSpawner::Awake() {}
void CoinSpawner::SpawnCoin(Vector3) {}
void CoinSpawner::PopCashCoin() {}
void CoinSpawner::PopCoinCoin() {}
void CoinSpawner::PopRamdomObj(int, int) {}
void CoinSpawner::PopBigCoin() {}
void CoinSpawner::PopRamdomObjMaxSize(int) {}
void CoinSpawner::PopFruit(int) {}
void CoinSpawner::PopSuperShake() {}
void CoinSpawner::PopItemCoin(int, int) {}
void CoinSpawner::PopKey(int, int) {}
void CoinSpawner::StartPopItem() {}
void CoinSpawner::ThrowSpecialCoin() {}
