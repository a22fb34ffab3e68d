/*
 * Handlers sit in a sorted list that Dispatch walks front to back for each event. While it walks,
 * the list keeps its shape: additions wait in mAdded and removals only set a flag, and both are
 * settled after the last event.
 */
#include "platform/engine/PointerDispatcher.h"

#include <algorithm>

int PointerDispatcher::AddHandler(Handler handler, int priority) {
    if (!handler) return 0;
    Entry entry{mNextId++, priority, std::move(handler)};
    int id = entry.id;
    if (mDispatching) {
        mAdded.push_back(std::move(entry));
    } else {
        Insert(std::move(entry));
    }
    return id;
}

void PointerDispatcher::Insert(Entry entry) {
    // Lands behind entries of equal priority: with 10, 5, 5, 0 a new 5 goes before the 0.
    auto at = std::upper_bound(mHandlers.begin(), mHandlers.end(), entry.priority,
                               [](int priority, const Entry& e) { return priority > e.priority; });
    mHandlers.insert(at, std::move(entry));
}

void PointerDispatcher::RemoveHandler(int id) {
    for (Entry& e : mHandlers) {
        if (e.id == id) e.removed = true;
    }
    std::erase_if(mAdded, [id](const Entry& e) { return e.id == id; });
    if (!mDispatching) std::erase_if(mHandlers, [](const Entry& e) { return e.removed; });
}

void PointerDispatcher::Dispatch() {
    mFrameEvents.clear();
    // Events queued by a handler land in mQueued and wait for the next Dispatch.
    mFrameEvents.swap(mQueued);
    mDispatching = true;
    for (const PointerEvent& event : mFrameEvents) {
        for (Entry& entry : mHandlers) {
            if (!entry.removed && entry.handler(event)) break;
        }
    }
    mDispatching = false;
    std::erase_if(mHandlers, [](const Entry& e) { return e.removed; });
    for (Entry& entry : mAdded)
        Insert(std::move(entry));
    mAdded.clear();
}
