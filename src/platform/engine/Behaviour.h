#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/BehaviourTraits.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"

class Collider;
class Collision;
struct WorldPointerEvent;
class ComponentData;
class GameObject;
class Transform;
struct ComponentSource;

// Base of every component. The engine calls the virtual hooks in this order: Awake (once, when the
// object is first active), OnEnable, Start (once, before the first Update), Update / LateUpdate each
// frame while enabled and active, OnDisable, OnDestroy. Routines stop when the component is disabled,
// its object deactivated or destroyed; delayed calls live until it is destroyed.
class Behaviour : public Object {
public:
    using MessageHandler = std::function<void(const std::string&)>;

    Behaviour() = default;
    ~Behaviour() override;

    // Reads the component's scene settings and references; called once, before Awake.
    virtual void Read(const ComponentData& data);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool hasFocus);
    virtual void OnTriggerEnter(Collider& other);
    virtual void OnTriggerExit(Collider& other);
    virtual void OnCollisionEnter(Collision& collision);
    virtual void OnCollisionExit(Collision& collision);
    // A tap that no widget took and whose camera ray hit a collider of this object.
    virtual void OnPointerClick(const WorldPointerEvent& event);

    bool enabled() const { return mEnabled; }
    void SetEnabled(bool value);
    // Enabled, on an object active in the hierarchy, and OnEnable delivered.
    bool isActiveAndEnabled() const { return mActiveAndEnabled; }

    GameObject* gameObject() const { return mGameObject; }
    Transform* transform() const;
    const std::string& name() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Runs the routine at once up to its first wait. Refused (empty handle, warning) while the component
    // is not active and enabled.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Calls fn after the given seconds of game time (same timing rule as WaitSeconds). Fires even while
    // the component is disabled; dropped when it is destroyed.
    void Invoke(std::function<void()> fn, float seconds);
    void CancelInvoke();
    bool IsInvoking() const { return mInvokeCount > 0; }

    // Receives SendMessage calls naming this component's object and the method; one handler per method.
    void RegisterMessageHandler(std::string method, MessageHandler handler);
    void UnregisterMessageHandler(std::string_view method);
    // The handler for method, or nullptr.
    const MessageHandler* FindMessageHandler(std::string_view method) const;

    // The scene or prefab data the component was built from, if any.
    const std::shared_ptr<const ComponentSource>& source() const { return mSource; }

private:
    friend class GameObject;
    friend class ObjectWorld;
    friend class DispatchList;
    friend class RoutineScheduler;
    friend class DelayedCalls;
    friend class ObjectBuilder;
    friend class ObjectCloner;

    GameObject* mGameObject = nullptr;
    BehaviourTraits mTraits;
    std::shared_ptr<const ComponentSource> mSource;
    std::vector<std::pair<std::string, MessageHandler>> mHandlers;
    int mDispatchIndex[2] = {-1, -1};
    int mRoutineCount = 0;
    int mInvokeCount = 0;
    bool mEnabled = true;
    bool mAwoken = false;
    bool mStarted = false;
    bool mActiveAndEnabled = false;
    bool mDestroying = false;
    bool mDestroyRequested = false;
};

// The component lookups above are defined with GameObject.
#include "platform/engine/GameObject.h"
