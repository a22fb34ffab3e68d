/*
 * Keeps the object list, the hierarchy links and the lifecycle state of components in step.
 * Changes of activity run down the tree through RefreshHierarchy and end in Refresh, which
 * compares the wanted state with the current one and makes the callbacks. Newly enabled components
 * wait in a queue for RunStarts, and the update passes skip those not yet started. Callbacks can
 * change the world while it is being walked, so loops that call them use handles, indexes or
 * dispatch lists.
 */
#include "platform/engine/ObjectWorld.h"

#include <algorithm>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RoutineScheduler.h"

ObjectWorld::ObjectWorld(RoutineScheduler& routines, DelayedCalls& delayedCalls)
    : mRoutines(routines), mDelayedCalls(delayedCalls) {}

ObjectWorld::~ObjectWorld() {
    // Still makes callbacks and stops routines and delayed calls, so both services passed to the
    // constructor must outlive the world.
    DestroyAll();
}

GameObject* ObjectWorld::Create(std::string name, Transform* parent) {
    // Destruction collects its subtree up front. A child added afterwards would be missed and left
    // with a link to a freed parent.
    if (parent && parent->gameObject()->mDestroying) {
        Debug::LogWarning("'" + name + "' is created as a root: its parent is being destroyed");
        parent = nullptr;
    }
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* object = owned.get();
    // Must match the object's position in mObjects: destruction uses it to swap the last object
    // into the gap, without a search.
    object->mWorldIndex = mObjects.size();
    mObjects.push_back(std::move(owned));
    Transform& transform = object->mTransform;
    if (parent) {
        transform.mParent = parent;
        parent->mChildren.push_back(&transform);
        object->mActiveInHierarchy = parent->gameObject()->mActiveInHierarchy;
    } else {
        mRoots.push_back(object);
    }
    return object;
}

// Call it after any change to the flags it reads. Awake needs just an active object, so a disabled
// component still gets it; OnEnable also needs the enabled flag.
void ObjectWorld::Refresh(Behaviour& b) {
    GameObject* object = b.mGameObject;
    if (!object) return;
    bool live = object->mActiveInHierarchy && !object->mDestroying && !b.mDestroying;
    // During a build, only steps that would lead to Awake or OnEnable are put off; switching off
    // takes effect at once.
    if (mDeferredActivation && live && (!b.mAwoken || (b.mEnabled && !b.mActiveAndEnabled))) {
        mDeferredActivation->push_back(Handle<Behaviour>(&b));
        return;
    }
    if (live && !b.mAwoken) {
        b.mAwoken = true;
        b.Awake();
        // Awake may have changed the object's state; what follows reads it afresh.
        live = object->mActiveInHierarchy && !object->mDestroying && !b.mDestroying;
    }
    bool want = live && b.mAwoken && b.mEnabled;
    // Routines started in Awake belong to an object that may already be inactive again.
    if (!want) mRoutines.StopAll(b);
    if (want == b.mActiveAndEnabled) return;
    // Set before the callback, so a nested Refresh from OnEnable or OnDisable sees the new state
    // and does not repeat the call.
    b.mActiveAndEnabled = want;
    if (want) {
        if (b.mTraits.update) mUpdate.Add(b);
        if (b.mTraits.lateUpdate) mLateUpdate.Add(b);
        // Switching on, off and on again before the first Start queues the component twice;
        // RunStarts drops the second entry by its mStarted check.
        if (!b.mStarted) mPendingStart.push_back(Handle<Behaviour>(&b));
        b.OnEnable();
    } else {
        mUpdate.Remove(b);
        mLateUpdate.Remove(b);
        b.OnDisable();
    }
}

void ObjectWorld::RefreshHierarchy(GameObject& object) {
    const Transform* parent = object.mTransform.mParent;
    bool active = object.mActiveSelf && (!parent || parent->gameObject()->mActiveInHierarchy);
    // Children depend on this flag alone, so an unchanged value ends the walk. A child switched
    // off itself stays inactive when its parent is activated, and its subtree is skipped.
    if (active == object.mActiveInHierarchy) return;
    object.mActiveInHierarchy = active;
    // Callbacks may add, remove or move components and children; walk what was there, by handle.
    std::vector<Handle<Behaviour>> components;
    components.reserve(object.mComponents.size());
    for (auto& c : object.mComponents)
        components.emplace_back(c.get());
    std::vector<Handle<GameObject>> children;
    children.reserve(object.mTransform.mChildren.size());
    for (Transform* child : object.mTransform.mChildren)
        children.emplace_back(child->gameObject());
    Handle<GameObject> self(&object);
    for (auto& c : components) {
        // A component that a callback destroyed or took off this object is passed over.
        if (Behaviour* b = c.Get(); b && b->mGameObject == &object) Refresh(*b);
    }
    for (auto& c : children) {
        GameObject* child = c.Get();
        // The self check comes first because a callback may have destroyed the object, and its
        // transform must not be touched then. Children that have moved elsewhere are skipped.
        if (self && child && child->mTransform.mParent == &object.mTransform) RefreshHierarchy(*child);
    }
}

void ObjectWorld::RunStarts() {
    // Starts called here may enable more behaviours; they start in the same pass.
    for (std::size_t i = 0; i < mPendingStart.size(); ++i) {
        Behaviour* b = mPendingStart[i].Get();
        // A component disabled before its Start is dropped here; Refresh queues it again when it
        // is next enabled.
        if (!b || b->mStarted || !b->mActiveAndEnabled) continue;
        b->mStarted = true;
        b->Start();
    }
    mPendingStart.clear();
}

void ObjectWorld::RunUpdate() {
    mUpdate.ForEach([](Behaviour* b) {
        // A component enabled after this frame's RunStarts is already in the list but waits for
        // its Start.
        if (b->mStarted) b->Update();
    });
}

void ObjectWorld::RunLateUpdate() {
    mLateUpdate.ForEach([](Behaviour* b) {
        if (b->mStarted) b->LateUpdate();
    });
}

// Reaches inactive and disabled components too, provided they have had Awake. They are gathered
// first, since a callback may create or destroy objects and so change mObjects.
void ObjectWorld::DeliverFocus(bool hasFocus) {
    std::vector<Handle<Behaviour>> awake;
    for (auto& object : mObjects) {
        for (auto& c : object->mComponents) {
            if (c->mAwoken && !c->mDestroying) awake.emplace_back(c.get());
        }
    }
    for (auto& h : awake) {
        if (Behaviour* b = h.Get()) b->OnApplicationFocus(hasFocus);
    }
}

// A plain name matches objects at any depth, while a path starts at a root. A path whose first
// match is inactive gives nullptr.
GameObject* ObjectWorld::FindActive(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        GameObject* found = FindPath(nameOrPath);
        return found && found->mActiveInHierarchy ? found : nullptr;
    }
    // Destruction reorders mObjects, so among active objects of the same name the one found need
    // not be the oldest.
    for (const auto& object : mObjects) {
        if (object->mActiveInHierarchy && object->mName == nameOrPath) return object.get();
    }
    return nullptr;
}

GameObject* ObjectWorld::FindWithTag(std::string_view tag) const {
    for (const auto& object : mObjects) {
        if (object->mActiveInHierarchy && object->mTag == tag) return object.get();
    }
    return nullptr;
}

std::vector<GameObject*> ObjectWorld::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (const auto& object : mObjects) {
        if (object->mActiveInHierarchy && object->mTag == tag) found.push_back(object.get());
    }
    return found;
}

// For "A/B/C" each root named "A" is searched for "B/C"; if one lacks it, the next root of that
// name is tried.
GameObject* ObjectWorld::FindPath(std::string_view path) const {
    std::size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (GameObject* root : mRoots) {
        if (root->mName != rootName) continue;
        if (slash == std::string_view::npos) return root;
        if (Transform* t = root->mTransform.Find(path.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
}

// Leaves the transform in neither a child list nor the root list, so the caller must relink it or
// free its object.
void ObjectWorld::Unlink(Transform& child) {
    if (child.mParent) {
        std::erase(child.mParent->mChildren, &child);
        child.mParent = nullptr;
    } else {
        std::erase(mRoots, child.mGameObject);
    }
}

// Appends at the end, so relinking to the same parent makes the child the last one. Activity is
// not updated here; that is left to RefreshHierarchy.
void ObjectWorld::Relink(Transform& child, Transform* newParent) {
    Unlink(child);
    if (newParent) {
        child.mParent = newParent;
        newParent->mChildren.push_back(&child);
    } else {
        mRoots.push_back(child.mGameObject);
    }
}

int ObjectWorld::RootIndex(const GameObject& root) const {
    auto it = std::find(mRoots.begin(), mRoots.end(), &root);
    return it == mRoots.end() ? -1 : static_cast<int>(it - mRoots.begin());
}

void ObjectWorld::MoveRoot(GameObject& root, int index) {
    auto it = std::find(mRoots.begin(), mRoots.end(), &root);
    if (it == mRoots.end()) return;
    mRoots.erase(it);
    // Clamped after the removal, so the index counts positions among the remaining roots. With A,
    // B, C, moving A to 2 gives B, C, A; a larger index does the same, and a negative one puts it
    // first.
    std::size_t at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(mRoots.size())));
    mRoots.insert(mRoots.begin() + static_cast<std::ptrdiff_t>(at), &root);
}
