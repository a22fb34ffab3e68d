#include "board/SaveManager.h"

void SaveManager::Read(const ComponentData&) {}
void SaveManager::Awake() {}
void SaveManager::addCoin(const CoinData&) {}
void SaveManager::updateCoin(const CoinData&) {}
void SaveManager::Remove(const CoinData&) {}
void SaveManager::saveCoinData() {}
void SaveManager::ClearAll() {}
void SaveManager::loadSavedCoinData() {}
void SaveManager::LoadPreCoins() {}
