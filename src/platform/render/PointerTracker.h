#pragma once

#include <functional>
#include <map>

#include "platform/engine/PointerEvent.h"
#include "platform/engine/Vector2.h"

// Turns raw presses, moves and releases of the mouse and fingers into the engine's pointer events:
// moves only while pressed, and a Click after an Up that ends within a small distance of its Down.
// Screen pixels in, screen pixels out.
class PointerTracker {
public:
    using Sink = std::function<void(const PointerEvent&)>;

    // clickSlop: how far (pixels) a press may wander and still count as a click.
    PointerTracker(Sink sink, float clickSlop) : mSink(std::move(sink)), mClickSlop(clickSlop) {}

    void Down(int pointerId, Vector2 position);
    void Move(int pointerId, Vector2 position);
    void Up(int pointerId, Vector2 position);
    // Releases every pressed pointer where it last was, without clicks (the window lost the focus).
    void CancelAll();

    void SetClickSlop(float pixels) { mClickSlop = pixels; }
    bool pressed(int pointerId) const { return mPressed.count(pointerId) > 0; }

private:
    struct Press {
        Vector2 start;
        Vector2 last;
        bool wandered = false;
    };

    void Emit(PointerEvent::Type type, int pointerId, Vector2 position);

    Sink mSink;
    float mClickSlop;
    std::map<int, Press> mPressed;
};
