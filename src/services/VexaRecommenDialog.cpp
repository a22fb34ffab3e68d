#include "services/VexaRecommenDialog.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "services/VexaRecommenDialogInterfaces.h"

namespace {

Handle<VexaRecommenDialog>& InstanceSlot() {
    static Handle<VexaRecommenDialog> instance;
    return instance;
}

}  // namespace

VexaRecommenDialog* VexaRecommenDialog::Instance() {
    Handle<VexaRecommenDialog>& instance = InstanceSlot();
    if (!instance) {
        GameObject* object = GameObject::Create(kObjectName);
        if (!object) return nullptr;
        Object::DontDestroyOnLoad(object);
        instance = object->AddComponent<VexaRecommenDialog>();
    }
    return instance.Get();
}

// Start comes after the start-up code of the same frame has set the callback.
void VexaRecommenDialog::Start() {
    VexaRecommenDialogInterfaces::OnGameResume();
    if (VexaRecommenDialogInterfaces::GetEnterGameByRecommenDialogFlagAndConsumeIt() &&
        OnEnterGameByRecommenDialog)
        OnEnterGameByRecommenDialog();
    StartRoutine(IHeartBeat());
}

void VexaRecommenDialog::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) VexaRecommenDialogInterfaces::OnGameResume();
}

// The first beat goes with the start, then one every 10 s.
Routine VexaRecommenDialog::IHeartBeat() {
    while (true) {
        VexaRecommenDialogInterfaces::HeartBeat();
        co_await WaitSeconds{HEART_BEAT_INTERVAL};
    }
}
