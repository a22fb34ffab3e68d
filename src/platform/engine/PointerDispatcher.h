#pragma once

#include <functional>
#include <vector>

#include "platform/engine/PointerEvent.h"

// Collects pointer events between frames and hands them out once per frame: each event goes to the
// handlers in order of priority (highest first, then registration order) until one consumes it.
class PointerDispatcher {
public:
    using Handler = std::function<bool(const PointerEvent&)>;

    void Queue(const PointerEvent& event) { mQueued.push_back(event); }
    int AddHandler(Handler handler, int priority);
    void RemoveHandler(int id);
    // The input phase: this frame's events become FrameEvents and are dispatched.
    void Dispatch();
    const std::vector<PointerEvent>& FrameEvents() const { return mFrameEvents; }

private:
    struct Entry {
        int id;
        int priority;
        Handler handler;
        bool removed = false;
    };

    void Insert(Entry entry);

    std::vector<PointerEvent> mQueued;
    std::vector<PointerEvent> mFrameEvents;
    std::vector<Entry> mHandlers;  // sorted by priority, highest first
    std::vector<Entry> mAdded;     // registered during a dispatch
    int mNextId = 1;
    bool mDispatching = false;
};
