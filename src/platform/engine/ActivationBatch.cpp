/*
 * Points the world's deferral list at its own, and restores the previous one before refreshing, so
 * an outer batch can collect the components.
 */
#include "platform/engine/ActivationBatch.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectWorld.h"

ActivationBatch::ActivationBatch(ObjectWorld& world) : mWorld(world), mPrevious(world.mDeferredActivation) {
    mWorld.mDeferredActivation = &mDeferred;
}

void ActivationBatch::Finish() {
    if (!mOpen) return;
    mOpen = false;
    mWorld.mDeferredActivation = mPrevious;
    std::vector<Handle<Behaviour>> deferred = std::move(mDeferred);
    for (auto& handle : deferred) {
        // A component gone before its turn is skipped.
        if (Behaviour* b = handle.Get()) mWorld.Refresh(*b);
    }
}
