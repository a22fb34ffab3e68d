// Destruction: requests are queued and carried out at the end of the frame, so objects stay valid for
// the rest of the frame in which they were destroyed. An object's whole subtree goes with it: first every
// component gets OnDisable, then OnDestroy, and only then are handles cleared and memory freed, so
// OnDestroy can still look at siblings and children.
#include <algorithm>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/DelayedCalls.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectWorld.h"
#include "platform/engine/RoutineScheduler.h"

namespace {

// OnDestroy calls that keep destroying new objects must not hold the frame forever.
constexpr int kMaxDestroyPasses = 16;

void CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.transform()->children())
        CollectSubtree(*child->gameObject(), out);
}

}  // namespace

void ObjectWorld::RequestDestroy(Object& target) {
    if (auto* object = dynamic_cast<GameObject*>(&target)) {
        if (object->mDestroyRequested || object->mDestroying) return;
        object->mDestroyRequested = true;
    } else if (auto* behaviour = dynamic_cast<Behaviour*>(&target)) {
        if (behaviour->mDestroyRequested || behaviour->mDestroying) return;
        behaviour->mDestroyRequested = true;
    }
    mPendingDestroy.emplace_back(&target);
}

void ObjectWorld::ProcessDestroys() {
    for (int pass = 0; pass < kMaxDestroyPasses && !mPendingDestroy.empty(); ++pass) {
        mDestroyBatch.swap(mPendingDestroy);
        for (auto& handle : mDestroyBatch) {
            if (Object* target = handle.Get()) DestroyNow(*target);
        }
        mDestroyBatch.clear();
    }
}

void ObjectWorld::DestroyNow(Object& target) {
    if (auto* object = dynamic_cast<GameObject*>(&target)) {
        DestroyObject(*object);
    } else if (auto* behaviour = dynamic_cast<Behaviour*>(&target)) {
        DestroyComponent(*behaviour);
    }
}

void ObjectWorld::Forget(Behaviour& b) {
    mUpdate.Remove(b);
    mLateUpdate.Remove(b);
    mRoutines.StopAll(b);
    mDelayedCalls.Cancel(b);
    b.mHandlers.clear();
}

void ObjectWorld::DestroyComponent(Behaviour& b) {
    if (b.mDestroying) return;
    b.mDestroying = true;
    Handle<Behaviour> handle(&b);
    Refresh(b);
    if (handle && b.mAwoken) b.OnDestroy();
    if (!handle) return;
    Forget(b);
    GameObject* object = b.mGameObject;
    auto& list = object->mComponents;
    auto it = std::find_if(list.begin(), list.end(), [&b](const auto& c) { return c.get() == &b; });
    if (it == list.end()) return;
    std::unique_ptr<Behaviour> doomed = std::move(*it);
    list.erase(it);
    doomed->MarkDead();
}

void ObjectWorld::DestroyObject(GameObject& root) {
    if (root.mDestroying) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    std::vector<Handle<GameObject>> handles;
    handles.reserve(subtree.size());
    for (GameObject* object : subtree) {
        object->mDestroying = true;
        handles.emplace_back(object);
    }
    // OnDisable everywhere first, then OnDestroy: a component's OnDestroy may still reach its children.
    for (int stage = 0; stage < 2; ++stage) {
        for (auto& h : handles) {
            GameObject* object = h.Get();
            if (!object) continue;
            for (std::size_t i = 0; i < object->mComponents.size(); ++i) {
                Behaviour& b = *object->mComponents[i];
                if (stage == 0) {
                    b.mDestroying = true;
                    Refresh(b);
                } else if (b.mAwoken) {
                    b.OnDestroy();
                }
            }
        }
    }
    if (!handles.front()) return;
    Unlink(root.mTransform);
    // Children before parents, so no freed object is reached through a parent link.
    for (auto it = handles.rbegin(); it != handles.rend(); ++it) {
        GameObject* object = it->Get();
        if (!object) continue;
        for (auto& c : object->mComponents) {
            Forget(*c);
            c->MarkDead();
        }
        object->MarkDead();
        std::size_t index = object->mWorldIndex;
        if (index + 1 != mObjects.size()) {
            std::swap(mObjects[index], mObjects.back());
            mObjects[index]->mWorldIndex = index;
        }
        mObjects.pop_back();
    }
}

void ObjectWorld::DestroySceneObjects() {
    std::vector<Handle<GameObject>> doomed;
    for (GameObject* root : mRoots) {
        if (!root->mDontDestroyOnLoad) doomed.emplace_back(root);
    }
    for (auto& h : doomed) {
        if (GameObject* root = h.Get(); root && !root->mDontDestroyOnLoad) DestroyObject(*root);
    }
}

void ObjectWorld::DestroyAll() {
    for (int pass = 0; pass < kMaxDestroyPasses && !mRoots.empty(); ++pass) {
        std::vector<Handle<GameObject>> doomed(mRoots.begin(), mRoots.end());
        for (auto& h : doomed) {
            if (GameObject* root = h.Get()) DestroyObject(*root);
        }
    }
    if (!mObjects.empty()) {
        Debug::LogWarning("objects created during shutdown were freed without OnDestroy");
        for (auto& object : mObjects) {
            for (auto& c : object->mComponents) {
                Forget(*c);
                c->MarkDead();
            }
            object->MarkDead();
        }
        mRoots.clear();
        mObjects.clear();
    }
    mPendingDestroy.clear();
    mPendingStart.clear();
}
