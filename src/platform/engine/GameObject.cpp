/*
 * Routes object creation, lookup and activation to the current engine's world and hands new
 * components over to it. The engine is looked up on each call, so without one the finders return
 * nullptr or an empty list. Changes are stored on the object first, and only then is the world
 * asked to refresh it.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectWorld.h"

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Engine* engine = Engine::Current();
    if (!engine) {
        Debug::LogError("'" + name + "' cannot be created: no engine is running");
        return nullptr;
    }
    return engine->world().Create(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name) {
    Engine* engine = Engine::Current();
    return engine ? engine->world().FindActive(name) : nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    Engine* engine = Engine::Current();
    return engine ? engine->world().FindWithTag(tag) : nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    Engine* engine = Engine::Current();
    return engine ? engine->world().FindAllWithTag(tag) : std::vector<GameObject*>{};
}

void GameObject::SetActive(bool active) {
    if (mActiveSelf == active) return;
    mActiveSelf = active;
    // Only the object's own flag is written here; mActiveInHierarchy is left alone, and setting
    // the same value again stops before this call.
    if (Engine* engine = Engine::Current()) engine->world().RefreshHierarchy(*this);
}

GameObject* GameObject::FindChild(std::string_view path) const {
    Transform* found = mTransform.Find(path);
    return found ? found->gameObject() : nullptr;
}

void GameObject::Attach(std::unique_ptr<Behaviour> component, const BehaviourTraits& traits) {
    Behaviour* b = component.get();
    b->mGameObject = this;
    b->mTraits = traits;
    // Owner and traits are set before this, so the world's Refresh gets a complete component.
    mComponents.push_back(std::move(component));
    if (Engine* engine = Engine::Current()) engine->world().Refresh(*b);
}
