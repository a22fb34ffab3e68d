#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/DispatchList.h"
#include "platform/engine/Handle.h"

class Behaviour;
class DelayedCalls;
class GameObject;
class Object;
class RoutineScheduler;
class Transform;

// Owns every game object, keeps the root order, delivers the lifecycle calls of components (Awake,
// OnEnable, Start, OnDisable, OnDestroy), runs the Update and LateUpdate passes and carries out
// destruction.
class ObjectWorld {
public:
    ObjectWorld(RoutineScheduler& routines, DelayedCalls& delayedCalls);
    ~ObjectWorld();
    ObjectWorld(const ObjectWorld&) = delete;
    ObjectWorld& operator=(const ObjectWorld&) = delete;

    GameObject* Create(std::string name, Transform* parent);

    // Brings a component's lifecycle in line with its enabled flag and its object's activity.
    void Refresh(Behaviour& behaviour);
    // Recomputes activeInHierarchy below the object after SetActive or a re-parent.
    void RefreshHierarchy(GameObject& object);

    void RequestDestroy(Object& target);
    void DestroyNow(Object& target);
    // Carries out the requested destroys (including ones requested by OnDestroy calls).
    void ProcessDestroys();
    // Destroys every root not kept with DontDestroyOnLoad.
    void DestroySceneObjects();
    void DestroyAll();

    void RunStarts();
    void RunUpdate();
    void RunLateUpdate();
    void DeliverFocus(bool hasFocus);

    GameObject* FindActive(std::string_view nameOrPath) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    // The object at a "Root/Child" path, active or not.
    GameObject* FindPath(std::string_view path) const;

    const std::vector<GameObject*>& roots() const { return mRoots; }
    std::size_t objectCount() const { return mObjects.size(); }
    std::size_t updateCount() const { return mUpdate.size(); }

    // Hierarchy bookkeeping for Transform.
    void Relink(Transform& child, Transform* newParent);
    int RootIndex(const GameObject& root) const;
    void MoveRoot(GameObject& root, int index);

private:
    friend class ActivationBatch;

    void DestroyObject(GameObject& object);
    void DestroyComponent(Behaviour& behaviour);
    void Forget(Behaviour& behaviour);
    void Unlink(Transform& child);

    RoutineScheduler& mRoutines;
    DelayedCalls& mDelayedCalls;
    std::vector<std::unique_ptr<GameObject>> mObjects;
    std::vector<GameObject*> mRoots;
    DispatchList mUpdate{0};
    DispatchList mLateUpdate{1};
    std::vector<Handle<Behaviour>> mPendingStart;
    std::vector<Handle<Object>> mPendingDestroy;
    std::vector<Handle<Object>> mDestroyBatch;
    // Set while a scene or prefab is built: activations wait until every reference is resolved.
    std::vector<Handle<Behaviour>>* mDeferredActivation = nullptr;
};
