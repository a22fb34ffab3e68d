/*
 * Start launches a coroutine that waits twice, for the same time, around setting the animation
 * flag.
 */
#include "ui/RemoveAfter.h"

#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/animation/AnimationPlayer.h"

void RemoveAfter::Read(const ComponentData& data) {
    removeAfterTime = data.GetFloat("removeAfterTime", removeAfterTime);
}

void RemoveAfter::Start() {
    StartRoutine(IRemove());
}

Routine RemoveAfter::IRemove() {
    co_await WaitSeconds{removeAfterTime};
    if (AnimationPlayer* animation = GetComponent<AnimationPlayer>()) animation->SetBool("hide", true);
    // With removeAfterTime = 2, "hide" is set after about 2 s and the object goes after about 4 s.
    co_await WaitSeconds{removeAfterTime};
    Object::Destroy(gameObject());
}
