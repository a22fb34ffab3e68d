#include "board/EffectsManager.h"

void EffectsManager::Read(const ComponentData&) {}
void EffectsManager::Start() {}
void EffectsManager::Update() {}
void EffectsManager::triggerEarthShakeEffect() {}
void EffectsManager::ShakeOnPlayFieldByFruit() {}
void EffectsManager::ShakeOnPlayFieldBySuperShake() {}
