#pragma once

#include "platform/engine/Vector2.h"

// What the event system tells a widget about one pointer.
struct PointerEventData {
    int pointerId = 0;
    // Screen pixels (origin top left, y down).
    Vector2 position;
    Vector2 pressPosition;
    // Movement since the previous event of this pointer.
    Vector2 delta;
    bool dragging = false;
};

// Implemented by components that take the pointer (buttons, toggles, scroll areas, fields, listeners).
// The event system hands a press (down, up, click) to the first object at or above the widget under the
// pointer that handles presses, and a drag to the first that handles drags; once a drag starts, the press
// is cancelled (its up comes at once and no click follows).
class PointerTarget {
public:
    virtual ~PointerTarget() = default;

    virtual bool HandlesPress() const { return false; }
    virtual bool HandlesDrag() const { return false; }

    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    // Up over the same object that took the down, without a drag in between.
    virtual void OnPointerClick(const PointerEventData&) {}
    // Down on something this drag handler would take: a scroll area stops gliding here.
    virtual void OnPotentialDrag(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
};
