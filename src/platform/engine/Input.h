#pragma once

#include <functional>
#include <vector>

#include "platform/engine/PointerEvent.h"

// Pointer input of the current engine. Drivers and the bot queue events; at the input phase of the next
// frame each event is offered to the pointer handlers, highest priority first, until one returns true.
// Widgets register a high priority, the world raycast a low one.
class Input {
public:
    using PointerHandler = std::function<bool(const PointerEvent&)>;

    static void Queue(const PointerEvent& event);
    // Returns an id for RemovePointerHandler.
    static int AddPointerHandler(PointerHandler handler, int priority = 0);
    static void RemovePointerHandler(int id);
    // The events handed out this frame, in arrival order.
    static const std::vector<PointerEvent>& FrameEvents();
};
