#include "board/CoinEffect.h"

void CoinEffect::Read(const ComponentData&) {}
void CoinEffect::Start() {}
void CoinEffect::Update() {}
void CoinEffect::OnCollisionEnter(Collision&) {}
void CoinEffect::UpdateCoinID(int id, int reward, int size) {
    coinID = id;
    rewardID = reward;
    coinSize = size;
}
void CoinEffect::CloneData(const CoinData&) {}
void CoinEffect::TryGetReward() {}
void CoinEffect::DeleteSelf() {}
