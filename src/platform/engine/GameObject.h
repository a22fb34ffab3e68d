#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/BehaviourTraits.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

// A thing in the world: a name, a tag, an active flag, exactly one Transform and a list of components.
// Objects are created through Create, Instantiate or scene loading and owned by the engine's world.
class GameObject : public Object {
public:
    ~GameObject() override;

    // A new active object in the active scene (below parent when given).
    static GameObject* Create(std::string name, Transform* parent = nullptr);

    // The first active object with that name ("A/B" walks down from a root), or nullptr.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    const std::string& name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    const std::string& tag() const { return mTag; }
    void SetTag(std::string tag) { mTag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return mTag == tag; }
    int layer() const { return mLayer; }
    void SetLayer(int layer) { mLayer = layer; }

    void SetActive(bool active);
    bool activeSelf() const { return mActiveSelf; }
    // Searches that leave out inactive objects test this flag, not activeSelf().
    bool activeInHierarchy() const { return mActiveInHierarchy; }

    Transform* transform() { return &mTransform; }
    const Transform* transform() const { return &mTransform; }
    // The child object at a "A/B/C" path below this one, or nullptr.
    GameObject* FindChild(std::string_view path) const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then its children depth-first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its parents.
    template <class T>
    T* GetComponentInParent() const;

    // In the order of attachment. Adding a component may move the vector's storage, so don't call
    // AddComponent on this object while iterating over the list.
    const std::vector<std::unique_ptr<Behaviour>>& components() const { return mComponents; }

    template <class T>
    static BehaviourTraits TraitsOf();

    // The component as a T, or nullptr. A final T matches by its exact type, far cheaper than a cast
    // that walks the class tree (the board's and the widget tree's lookups run for every piece and
    // widget each frame).
    template <class T>
    static T* As(Behaviour* component);

private:
    friend class Object;
    friend class ObjectWorld;
    friend class Transform;

    // Private, so outside code has to go through Create or a friend. The transform receives a
    // reference to this object before the members declared after it are initialised.
    explicit GameObject(std::string name) : mName(std::move(name)), mTransform(*this) {}
    void Attach(std::unique_ptr<Behaviour> component, const BehaviourTraits& traits);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    std::string mName;
    std::string mTag;
    int mLayer = 0;
    Transform mTransform;
    // Declared after the name, tag and transform, so components still held at destruction go
    // first, while those members exist.
    std::vector<std::unique_ptr<Behaviour>> mComponents;
    std::size_t mWorldIndex = 0;
    bool mActiveSelf = true;
    bool mActiveInHierarchy = true;
    // Set by Object::DontDestroyOnLoad, which accepts only an object that has no parent at the
    // time of the call.
    bool mDontDestroyOnLoad = false;
    bool mDestroying = false;
    bool mDestroyRequested = false;
};

template <class T>
BehaviourTraits GameObject::TraitsOf() {
    BehaviourTraits traits;
    traits.update = BehaviourTraits::Overrides<T, Behaviour>(true);
    traits.lateUpdate = BehaviourTraits::Overrides<T, Behaviour>(false);
    // A type that needs constructor arguments gets no create function here; without the
    // compile-time test, AddComponent<T>() would not compile for it.
    if constexpr (std::is_default_constructible_v<T>) {
        traits.create = [](GameObject& owner) -> Behaviour* { return owner.AddComponent<T>(); };
    }
    return traits;
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Behaviour, T>, "components derive from Behaviour");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    // Read before the move empties the unique_ptr; the component itself stays at the same address.
    T* raw = component.get();
    Attach(std::move(component), TraitsOf<T>());
    return raw;
}

template <class T>
T* GameObject::As(Behaviour* component) {
    if constexpr (std::is_final_v<T>) {
        return component && typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
    } else {
        return dynamic_cast<T*>(component);
    }
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : mComponents) {
        if (T* found = As<T>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : mComponents) {
        if (T* t = As<T>(component.get())) found.push_back(t);
    }
    return found;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !mActiveInHierarchy) return;
    for (const auto& component : mComponents) {
        if (T* t = As<T>(component.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (const Transform* child : mTransform.children()) {
        child->gameObject()->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, false);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    // Active flags are not checked on the way up, so components of inactive parents are found as
    // well.
    for (const Transform* t = &mTransform; t; t = t->parent()) {
        if (T* found = t->gameObject()->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Behaviour::GetComponent() const {
    // Attach sets the owner only after construction, so a component's constructor cannot reach its
    // siblings this way.
    return mGameObject ? mGameObject->GetComponent<T>() : nullptr;
}

template <class T>
T* Behaviour::GetComponentInChildren(bool includeInactive) const {
    return mGameObject ? mGameObject->GetComponentInChildren<T>(includeInactive) : nullptr;
}
