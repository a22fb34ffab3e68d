/*
 * Carries a click from the input handlers to the behaviours of one object in the world. Install
 * registers Dispatch, which casts the camera ray, picks the object that was hit and calls its
 * behaviours in turn.
 */
#include "platform/render/WorldPointer.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Input.h"
#include "platform/engine/WorldPointerEvent.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"

int WorldPointer::Install() {
    return Input::AddPointerHandler(&WorldPointer::Dispatch, kPriority);
}

// Returning false leaves the event to other handlers. A hit on an object returns true even if none
// of its behaviours was enabled.
bool WorldPointer::Dispatch(const PointerEvent& event) {
    if (event.type != PointerEvent::Type::Click) return false;
    Camera* camera = Camera::main();
    if (!camera) return false;

    const Ray ray = camera->ScreenPointToRay(event.screenPos);
    RaycastHit hit;
    if (!Physics::Raycast(ray.origin, ray.direction, kMaxDistance, Physics::kAllLayers, hit)) return false;
    GameObject* target = hit.gameObject();
    if (!target) return false;

    const WorldPointerEvent worldEvent{event.type, event.screenPos, hit.point, event.pointerId};
    // A receiver may destroy or disable its neighbours; hold handles while calling.
    std::vector<Handle<Behaviour>> receivers;
    for (Behaviour* behaviour : target->GetComponents<Behaviour>())
        receivers.emplace_back(behaviour);
    for (const Handle<Behaviour>& receiver : receivers) {
        // Looked up and checked right before each call, because an earlier receiver may have
        // destroyed or disabled this one.
        Behaviour* behaviour = receiver.Get();
        if (behaviour && behaviour->enabled()) behaviour->OnPointerClick(worldEvent);
    }
    return true;
}
