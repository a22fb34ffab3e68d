/*
 * Gives components their link to the engine: enabling, routines, delayed calls and named message
 * handlers. Most work is passed to the current Engine's world, scheduler or delayed-call list,
 * with the component itself as the owner, so it can be cancelled per component. Without a current
 * engine these calls do nothing or return an empty handle. Message handlers are kept in the
 * component and need no engine.
 */
#include "platform/engine/Behaviour.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/DelayedCalls.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectWorld.h"
#include "platform/engine/RoutineScheduler.h"

Behaviour::~Behaviour() {
    MarkDead();
}

void Behaviour::Read(const ComponentData&) {}
void Behaviour::OnApplicationFocus(bool) {}
void Behaviour::OnTriggerEnter(Collider&) {}
void Behaviour::OnTriggerExit(Collider&) {}
void Behaviour::OnCollisionEnter(Collision&) {}
void Behaviour::OnCollisionExit(Collision&) {}
void Behaviour::OnPointerClick(const WorldPointerEvent&) {}

void Behaviour::SetEnabled(bool value) {
    if (mEnabled == value) return;
    // Stored before Refresh so that the world sees the new value; with no engine or game object,
    // the flag alone changes.
    mEnabled = value;
    Engine* engine = Engine::Current();
    if (engine && mGameObject) engine->world().Refresh(*this);
}

Transform* Behaviour::transform() const {
    return mGameObject ? mGameObject->transform() : nullptr;
}

const std::string& Behaviour::name() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string kNoName;
    return mGameObject ? mGameObject->name() : kNoName;
}

bool Behaviour::CompareTag(std::string_view tag) const {
    return mGameObject && mGameObject->CompareTag(tag);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    Engine* engine = Engine::Current();
    // Awake may start routines before OnEnable, so the test is on the object, not on OnEnable.
    bool canRun = mGameObject && mGameObject->activeInHierarchy() && mEnabled && !mDestroying;
    if (!engine || !canRun) {
        Debug::LogWarning("routine of '" + name() + "' not started: the component is disabled or inactive");
        return {};
    }
    return engine->routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    if (Engine* engine = Engine::Current()) engine->routines().Stop(handle);
}

void Behaviour::StopAllRoutines() {
    if (Engine* engine = Engine::Current()) engine->routines().StopAll(*this);
}

void Behaviour::Invoke(std::function<void()> fn, float seconds) {
    Engine* engine = Engine::Current();
    // Unlike StartRoutine, this accepts a disabled or inactive component and refuses only one
    // being destroyed.
    if (engine && !mDestroying) engine->delayedCalls().Add(*this, std::move(fn), seconds);
}

void Behaviour::CancelInvoke() {
    if (Engine* engine = Engine::Current()) engine->delayedCalls().Cancel(*this);
}

// One handler per name: registering the same name again replaces the earlier handler in its place.
void Behaviour::RegisterMessageHandler(std::string method, MessageHandler handler) {
    for (auto& [name, existing] : mHandlers) {
        if (name == method) {
            existing = std::move(handler);
            return;
        }
    }
    mHandlers.emplace_back(std::move(method), std::move(handler));
}

void Behaviour::UnregisterMessageHandler(std::string_view method) {
    std::erase_if(mHandlers, [method](const auto& entry) { return entry.first == method; });
}

const Behaviour::MessageHandler* Behaviour::FindMessageHandler(std::string_view method) const {
    for (const auto& [name, handler] : mHandlers) {
        // An empty function counts as no handler, so a caller can invoke any non-null result. The
        // pointer leads into mHandlers, and registering or unregistering may invalidate it.
        if (name == method && handler) return &handler;
    }
    return nullptr;
}
