/*
 * Creates an icon at a start point and lets a routine glide it to its target, then destroys it.
 * The three lists are parallel: one index picks the icon, its start and its target.
 */
#include "board/FlyEffectCtrl.h"

#include "platform/engine/ComponentData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "ui/AudioManager.h"

FlyEffectCtrl* FlyEffectCtrl::sInstance = nullptr;

void FlyEffectCtrl::Read(const ComponentData& data) {
    startTransList = data.GetObjectRefs("startTransList");
    targetTransList = data.GetObjectRefs("targetTransList");
    effectObjList = data.GetStrings("effectObjList");
}

void FlyEffectCtrl::Awake() {
    sInstance = this;
}

void FlyEffectCtrl::OnDestroy() {
    // An older instance that is destroyed late must not clear a newer one's registration.
    if (sInstance == this) sInstance = nullptr;
}

void FlyEffectCtrl::FlyEffect(int type, float delay) {
    // Types count from 1, so type 1 is entry 0. Type 0 would wrap to a huge index, but the test
    // below rejects it.
    const std::size_t index = static_cast<std::size_t>(type - 1);
    if (type < 1 || index >= effectObjList.size() || index >= startTransList.size() ||
        index >= targetTransList.size() || !startTransList[index] || !targetTransList[index]) {
        Debug::LogError("FlyEffect: no icon, start or target point for type " + std::to_string(type));
        return;
    }
    if (!isActiveAndEnabled()) return;
    GameObject* icon = Object::Instantiate(effectObjList[index], transform());
    if (!icon) return;
    icon->transform()->SetLocalScale(Vector3::One());
    icon->transform()->SetLocalRotation(Quaternion::Identity());
    icon->transform()->SetPosition(startTransList[index]->transform()->position());
    icon->SetActive(true);
    StartRoutine(IMove(icon, targetTransList[index], delay));
}

// Takes handles because either object may disappear during the waits; the loop then ends.
Routine FlyEffectCtrl::IMove(Handle<GameObject> icon, Handle<GameObject> target, float delay) {
    if (delay > 0.0f) co_await WaitSeconds{delay};
    AudioManager::PlaySoundStatic("add");
    while (icon && target) {
        Transform* moving = icon->transform();
        // Read each frame, so a moving target is followed.
        const Vector3 goal = target->transform()->position();
        if (Vector3::Distance(moving->position(), goal) <= kArriveDistance) {
            moving->SetPosition(goal);
            break;
        }
        // Each step covers a fraction of the remaining distance, so the arrival test above is
        // needed to finish.
        moving->SetPosition(Vector3::Lerp(moving->position(), goal, kLerpPerFrame));
        co_await NextFrame{};
    }
    if (icon) Object::Destroy(icon.Get());
}
