/*
 * Drives each routine through a slot: Start runs it to its first wait, Suspend records that wait,
 * ResumeReady picks it up in a later frame, and Release destroys the frame and frees the slot.
 * Routine code, predicates and destructors may start or stop routines, which can move mSlots, so
 * slots are looked up again by index after such calls. A slot's generation tells its present
 * routine from earlier ones named by old handles and order entries.
 */
#include "platform/engine/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineTime.h"
#include "platform/engine/GameObject.h"

namespace {

// Frame times are floats summed in double; a wait of exactly n frames must not slip to n + 1.
constexpr double kTimeTolerance = 1e-5;

std::string ErrorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

namespace routine_detail {

void Suspend(std::uint32_t slot, std::coroutine_handle<> leaf, const RoutineWait& wait) {
    if (Engine* engine = Engine::Current()) engine->routines().Suspend(slot, leaf, wait);
}

void Finished(std::uint32_t slot) noexcept {
    if (Engine* engine = Engine::Current()) engine->routines().Finished(slot);
}

}  // namespace routine_detail

RoutineScheduler::~RoutineScheduler() {
    for (std::uint32_t i = 0; i < mSlots.size(); ++i) {
        // A coroutine may only be destroyed while suspended, so a running one is passed over.
        if (mSlots[i].live && !mSlots[i].running) Release(i);
    }
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    Routine::Handle root = routine.Release();
    if (!root) return {};
    std::uint32_t index;
    if (!mFree.empty()) {
        index = mFree.back();
        mFree.pop_back();
    } else {
        index = static_cast<std::uint32_t>(mSlots.size());
        mSlots.emplace_back();
    }
    Slot& slot = mSlots[index];
    slot.root = root;
    slot.leaf = root;
    slot.owner = &owner;
    slot.wait = RoutineWait{};
    slot.readyFrame = mTime.frameCount() + 1;
    slot.live = true;
    root.promise().slot = index;
    // Taken before the first step: a routine that finishes in it is released and the generation
    // moves on, so this handle then reads as not running. The slot reference may dangle after
    // Resume.
    RoutineHandle handle(index, slot.generation);
    mOrder.push_back({index, slot.generation});
    ++mLive;
    ++owner.mRoutineCount;
    Resume(index);
    return handle;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (handle.slot() >= mSlots.size()) return false;
    const Slot& slot = mSlots[handle.slot()];
    // A routine asked to stop counts as not running at once, although its frame lives until the
    // current step ends.
    return slot.live && slot.generation == handle.generation() && !slot.stopRequested && !slot.finished;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (IsRunning(handle)) StopSlot(handle.slot());
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    if (owner.mRoutineCount == 0) return;
    // Walks by index and copies the entry, because destructors run by StopSlot may append to
    // mOrder. The count ends the walk early once the owner has no routines left.
    for (std::size_t i = 0; i < mOrder.size() && owner.mRoutineCount > 0; ++i) {
        Entry entry = mOrder[i];
        const Slot& slot = mSlots[entry.index];
        if (slot.live && slot.generation == entry.generation && slot.owner == &owner) StopSlot(entry.index);
    }
}

void RoutineScheduler::StopSlot(std::uint32_t index) {
    Slot& slot = mSlots[index];
    // Detached right away, so a routine still finishing its step no longer refers to an owner that
    // may be destroyed meanwhile. Release detaches again, and the null owner keeps the count from
    // dropping twice.
    Detach(slot);
    if (slot.running) {
        // Its frame is on the stack; it is destroyed when it next suspends.
        slot.stopRequested = true;
    } else {
        Release(index);
    }
}

void RoutineScheduler::Detach(Slot& slot) {
    if (slot.owner) --slot.owner->mRoutineCount;
    slot.owner = nullptr;
}

void RoutineScheduler::Suspend(std::uint32_t index, std::coroutine_handle<> leaf, const RoutineWait& wait) {
    // A coroutine that was never started carries kNoSlot, which fails the size test.
    if (index >= mSlots.size() || !mSlots[index].live) {
        Debug::LogError("a routine waited without being started with StartRoutine; it never resumes");
        return;
    }
    Slot& slot = mSlots[index];
    slot.leaf = leaf;
    slot.wait = wait;
    // A wait begun in frame 10 is not looked at before frame 11, whatever its kind.
    slot.readyFrame = mTime.frameCount() + 1;
    // Written so that negative and NaN durations both become 0.
    double seconds = wait.seconds > 0.0 ? wait.seconds : 0.0;
    slot.readyTime =
        (wait.kind == RoutineWait::Kind::UnscaledSeconds ? mTime.unscaledTime() : mTime.time()) + seconds;
}

void RoutineScheduler::Finished(std::uint32_t index) {
    if (index < mSlots.size()) mSlots[index].finished = true;
}

bool RoutineScheduler::IsReady(std::uint32_t index) {
    const Slot& slot = mSlots[index];
    if (!slot.live || slot.running || slot.stopRequested || slot.finished) return false;
    if (mTime.frameCount() < slot.readyFrame) return false;
    switch (slot.wait.kind) {
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::Seconds:
            // For a wait due at 2.5, a clock at 2.499995 already passes.
            return mTime.time() + kTimeTolerance >= slot.readyTime;
        case RoutineWait::Kind::UnscaledSeconds:
            return mTime.unscaledTime() + kTimeTolerance >= slot.readyTime;
        case RoutineWait::Kind::Until: {
            // Copied because the predicate may move mSlots and leave the slot reference dangling.
            std::uint32_t generation = slot.generation;
            bool ready = slot.wait.check(slot.wait.context);
            // The predicate may have stopped this routine (or started others and moved the slots).
            const Slot& after = mSlots[index];
            return ready && after.live && after.generation == generation && !after.stopRequested;
        }
    }
    return false;
}

void RoutineScheduler::ResumeReady() {
    ++mPassDepth;
    // Routines started during the pass are appended and wait for the next frame anyway.
    const std::size_t count = mOrder.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry entry = mOrder[i];
        const Slot& slot = mSlots[entry.index];
        // The slot may already hold a newer routine, which has its own entry further back;
        // resuming it from here would break the start order.
        if (!slot.live || slot.generation != entry.generation) continue;
        if (IsReady(entry.index)) Resume(entry.index);
    }
    --mPassDepth;
    // Only the outermost pass compacts, since erasing entries would shift them under a pass that
    // is still indexing up to its fixed count.
    if (mPassDepth == 0 && mOrderDirty) CompactOrder();
}

void RoutineScheduler::Resume(std::uint32_t index) {
    mSlots[index].running = true;
    // The leaf is the innermost suspended coroutine; its outer ones continue through their
    // continuations when it finishes.
    std::coroutine_handle<> leaf = mSlots[index].leaf;
    leaf.resume();
    Slot& slot = mSlots[index];
    slot.running = false;
    // Control is back, so the coroutine is suspended and its frame can be destroyed, including
    // after a stop requested during the step.
    if (slot.finished || slot.stopRequested) Release(index);
}

void RoutineScheduler::Release(std::uint32_t index) {
    Slot& slot = mSlots[index];
    Routine::Handle root = slot.root;
    // Copied out because the promise is destroyed with the frame. The owner's name is likewise
    // read before Detach clears the pointer.
    std::exception_ptr error = root ? root.promise().error : nullptr;
    std::string owner;
    if (error && slot.owner && slot.owner->gameObject()) owner = slot.owner->gameObject()->name();
    Detach(slot);
    slot.root = {};
    slot.leaf = {};
    slot.live = false;
    slot.running = false;
    slot.stopRequested = false;
    slot.finished = false;
    // Invalidates old handles and entries: one made for slot 3 at generation 1 no longer matches
    // at 2. The slot has to be fully reset before the frame is destroyed, as a destructor may
    // start a routine that reuses it.
    ++slot.generation;
    mFree.push_back(index);
    --mLive;
    mOrderDirty = true;
    // Destroying the frame runs destructors of its locals, which may start or stop routines.
    if (root) root.destroy();
    if (error) Debug::LogError("routine of '" + owner + "' ended by an exception: " + ErrorText(error));
}

void RoutineScheduler::CompactOrder() {
    // erase_if keeps the remaining entries in their relative order, which ResumeReady relies on
    // for start order.
    std::erase_if(mOrder, [this](const Entry& e) {
        const Slot& slot = mSlots[e.index];
        return !slot.live || slot.generation != e.generation;
    });
    mOrderDirty = false;
}
