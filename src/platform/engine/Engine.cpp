// The frame loop.
//
// Design note. Everything runs on the game thread, in a fixed order per Step(dt):
//   1. time advances (deltaTime = dt * timeScale), FrameStart hooks
//   2. messages queued since the last frame are delivered (SendMessage may come from other threads)
//   3. pointer events queued since the last frame are dispatched to the pointer handlers
//   4. Start for every component enabled since the last pass, then Update
//   5. routines whose wait is over resume (Routine.h has the timing rules)
//   6. delayed calls that are due fire
//   7. LateUpdate
//   8. Physics hooks, once per fixed step of game time due (none while the game is paused)
//   9. deferred destroys are carried out
//  10. a requested scene load is carried out (and destroys requested while building it)
//  11. EndOfFrame hooks (the store commits the frame's writes here), then Render hooks
// Update and LateUpdate go only to components whose class overrides them (detected when the component
// is added), so a board of pieces without per-frame code costs nothing per frame. Objects created during
// a frame get Start in the next pass of step 4, before their first Update. Lists touched while they are
// walked (components enabled, routines started, hooks added) take the change from the next pass, so no
// pass ever walks a moved vector.
#include "platform/engine/Engine.h"

#include <atomic>
#include <cassert>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Teardown.h"

namespace {

// Atomic because SendMessage may look it up from another thread.
std::atomic<Engine*> sCurrent{nullptr};
// Set while an engine destroys its world; there is one engine at a time.
bool sTearingDown = false;

}  // namespace

Engine::Engine(Settings settings) : mSettings(std::move(settings)) {
    Engine* previous = sCurrent.exchange(this);
    assert(!previous && "only one engine runs at a time");
    if (previous) Debug::LogError("a second engine was created; it replaces the running one as current");
}

bool EngineTearingDown() {
    return sTearingDown;
}

Engine::~Engine() {
    sTearingDown = true;
    mWorld.DestroyAll();
    sTearingDown = false;
    Engine* self = this;
    sCurrent.compare_exchange_strong(self, nullptr);
}

Engine* Engine::Current() {
    return sCurrent.load(std::memory_order_acquire);
}

void Engine::Step(float dt) {
    if (mInFrame) {
        Debug::LogError("Engine::Step called from inside a frame; ignored");
        return;
    }
    mInFrame = true;
    mTime.BeginFrame(dt);
    mHooks.Run(Phase::FrameStart);
    DeliverMessages();
    mInput.Dispatch();
    mWorld.RunStarts();
    mWorld.RunUpdate();
    mRoutines.ResumeReady();
    mDelayedCalls.FireDue();
    mWorld.RunLateUpdate();
    for (int steps = mTime.TakeFixedSteps(); steps > 0; --steps)
        mHooks.Run(Phase::Physics);
    mWorld.ProcessDestroys();
    if (mScenes.HasPending()) {
        mScenes.ApplyPending();
        // An object that destroys itself while the scene is built (a duplicate root) never updates.
        mWorld.ProcessDestroys();
    }
    mHooks.Run(Phase::EndOfFrame);
    mHooks.Run(Phase::Render);
    mInFrame = false;
}

void Engine::DeliverMessages() {
    mMessages.TakeAll(mInbox);
    for (const MessageQueue::Message& message : mInbox) {
        Handle<GameObject> target(mWorld.FindActive(message.objectName));
        if (!target) {
            Debug::LogWarning("message '" + message.methodName + "' not delivered: no active object named '" +
                              message.objectName + "'");
            continue;
        }
        bool delivered = false;
        for (std::size_t i = 0; target && i < target->components().size(); ++i) {
            const Behaviour::MessageHandler* handler =
                target->components()[i]->FindMessageHandler(message.methodName);
            if (!handler) continue;
            // The handler may replace itself; it runs from its own copy.
            Behaviour::MessageHandler call = *handler;
            call(message.text);
            delivered = true;
        }
        if (!delivered) {
            Debug::LogWarning("message '" + message.methodName + "' not delivered: '" + message.objectName +
                              "' has no handler for it");
        }
    }
    mInbox.clear();
}

void Engine::SetFocus(bool hasFocus) {
    mHasFocus = hasFocus;
    mWorld.DeliverFocus(hasFocus);
}
