/*
 * Gives each object a shared life token and, when an engine is running, an id, and passes
 * destruction and instantiation on to that engine. Without an engine, destroy requests do nothing
 * and Instantiate returns nullptr.
 */
#include "platform/engine/Object.h"

#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/ObjectCloner.h"
#include "platform/engine/ObjectWorld.h"

Object::Object() : mLife(std::make_shared<ObjectLife>()) {
    if (Engine* engine = Engine::Current()) mInstanceId = engine->NextInstanceId();
}

Object::~Object() {
    // Handles share the token and may outlive the object; this flag is what makes them read empty.
    mLife->alive = false;
}

void Object::Destroy(Object* obj) {
    Engine* engine = Engine::Current();
    // A null or already dead object is ignored, so no request reaches the world for it.
    if (obj && engine && obj->IsAlive()) engine->world().RequestDestroy(*obj);
}

void Object::DestroyImmediate(Object* obj) {
    Engine* engine = Engine::Current();
    if (obj && engine && obj->IsAlive()) engine->world().DestroyNow(*obj);
}

GameObject* Object::Instantiate(std::string_view prefabName, Transform* parent) {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    ObjectBuilder builder(*engine, "prefab '" + std::string(prefabName) + "'");
    return builder.BuildPrefab(prefabName, parent);
}

GameObject* Object::Instantiate(const GameObject& original, Transform* parent) {
    Engine* engine = Engine::Current();
    if (!engine || !original.IsAlive()) return nullptr;
    ObjectCloner cloner(engine->world());
    return cloner.Clone(original, parent);
}

void Object::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    // Checked only at the time of this call; a child is refused with a warning and its flag stays
    // unchanged.
    if (obj->transform()->parent()) {
        Debug::LogWarning("only root objects are kept across scene loads; '" + obj->name() + "' is a child");
        return;
    }
    obj->mDontDestroyOnLoad = true;
}
