#include "board/NormalResCtrl.h"

NormalResCtrl* NormalResCtrl::sInstance = nullptr;

void NormalResCtrl::Read(const ComponentData&) {}
void NormalResCtrl::Awake() { sInstance = this; }
void NormalResCtrl::OnDestroy() {
    if (sInstance == this) sInstance = nullptr;
}
bool NormalResCtrl::HasTemplate(int) const { return false; }
GameObject* NormalResCtrl::CreatePiece(int, Transform*) const { return nullptr; }
Vector3 NormalResCtrl::TemplateScale(int) const { return Vector3::One(); }
float NormalResCtrl::TemplateHeight(int) const { return 0.0f; }
