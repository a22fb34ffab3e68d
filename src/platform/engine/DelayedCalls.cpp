/*
 * Keeps pending calls sorted by due time and fires the due ones from the front once per pass. Each
 * owner's mInvokeCount tracks its unfired calls, so it must change together with the entries; a
 * null owner marks an entry as fired or cancelled. While mFiring is set mCalls neither grows nor
 * shrinks under the loop, so indexes and references into it stay valid.
 */
#include "platform/engine/DelayedCalls.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Behaviour.h"
#include "platform/engine/EngineTime.h"

namespace {

constexpr double kTimeTolerance = 1e-5;  // same rounding allowance as routine waits

}  // namespace

void DelayedCalls::Add(Behaviour& owner, std::function<void()> fn, float seconds) {
    if (!fn) return;
    double delay = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0;
    // A zero delay requested in frame 10 is due at once but has readyFrame 11, so it waits for the
    // next frame.
    Call call{&owner, std::move(fn), mTime.time() + delay, mTime.frameCount() + 1, mSequence++};
    ++owner.mInvokeCount;
    if (mFiring) {
        mAdded.push_back(std::move(call));
    } else {
        Insert(std::move(call));
    }
}

void DelayedCalls::Insert(Call call) {
    auto at = std::upper_bound(mCalls.begin(), mCalls.end(), call, [](const Call& a, const Call& b) {
        return a.due < b.due || (a.due == b.due && a.sequence < b.sequence);
    });
    mCalls.insert(at, std::move(call));
}

void DelayedCalls::Cancel(Behaviour& owner) {
    if (owner.mInvokeCount == 0) return;
    auto drop = [&owner](std::vector<Call>& calls) {
        for (Call& call : calls) {
            if (call.owner != &owner) continue;
            call.owner = nullptr;
            --owner.mInvokeCount;
        }
    };
    drop(mCalls);
    drop(mAdded);
    std::erase_if(mAdded, [](const Call& call) { return call.owner == nullptr; });
    // While firing, entries stay in place until the pass ends; a cleared owner marks them dead.
    if (!mFiring) std::erase_if(mCalls, [](const Call& call) { return call.owner == nullptr; });
}

void DelayedCalls::FireDue() {
    mFiring = true;
    const double now = mTime.time() + kTimeTolerance;
    // Sorted order lets the loop stop at the first call not yet due.
    for (std::size_t i = 0; i < mCalls.size() && mCalls[i].due <= now; ++i) {
        Call& call = mCalls[i];
        if (!call.owner || call.readyFrame > mTime.frameCount()) continue;
        --call.owner->mInvokeCount;
        // Clearing the owner and lowering the count before fn runs keeps a Cancel inside fn from
        // counting this call again.
        call.owner = nullptr;
        std::function<void()> fn = std::move(call.fn);
        fn();
    }
    std::erase_if(mCalls, [](const Call& call) { return call.owner == nullptr; });
    mFiring = false;
    for (Call& call : mAdded)
        Insert(std::move(call));
    mAdded.clear();
}
