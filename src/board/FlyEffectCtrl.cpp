#include "board/FlyEffectCtrl.h"

FlyEffectCtrl* FlyEffectCtrl::sInstance = nullptr;

void FlyEffectCtrl::Read(const ComponentData&) {}
void FlyEffectCtrl::Awake() { sInstance = this; }
void FlyEffectCtrl::OnDestroy() {
    if (sInstance == this) sInstance = nullptr;
}
void FlyEffectCtrl::FlyEffect(int, float) {}
