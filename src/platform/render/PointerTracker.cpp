/*
 * Keeps one record for each pressed pointer, from its Down to its Up, and passes the resulting
 * events to the sink at once, on the caller's stack. The record holds where the press began and
 * whether it strayed, which decides on a click.
 */
#include "platform/render/PointerTracker.h"

void PointerTracker::Emit(PointerEvent::Type type, int pointerId, Vector2 position) {
    PointerEvent event;
    event.type = type;
    event.screenPos = position;
    event.pointerId = pointerId;
    mSink(event);
}

void PointerTracker::Down(int pointerId, Vector2 position) {
    // A second press without a release (a lost event) ends the first one quietly.
    if (auto it = mPressed.find(pointerId); it != mPressed.end()) {
        Emit(PointerEvent::Type::Up, pointerId, it->second.last);
    }
    mPressed[pointerId] = {position, position, false};
    Emit(PointerEvent::Type::Down, pointerId, position);
}

void PointerTracker::Move(int pointerId, Vector2 position) {
    auto it = mPressed.find(pointerId);
    if (it == mPressed.end() || it->second.last == position) return;
    it->second.last = position;
    // Once it has wandered off, coming back does not make the press a click again.
    if (Vector2::Distance(position, it->second.start) > mClickSlop) it->second.wandered = true;
    Emit(PointerEvent::Type::Move, pointerId, position);
}

void PointerTracker::Up(int pointerId, Vector2 position) {
    auto it = mPressed.find(pointerId);
    if (it == mPressed.end()) return;
    // The release point is tested as well, since a pointer can jump without a Move: with a slop of
    // 10, down at x 0 and up at x 30 is no click.
    const bool click = !it->second.wandered && Vector2::Distance(position, it->second.start) <= mClickSlop;
    // Erased before the events go out, so a sink that asks pressed() already sees it released.
    mPressed.erase(it);
    Emit(PointerEvent::Type::Up, pointerId, position);
    if (click) Emit(PointerEvent::Type::Click, pointerId, position);
}

void PointerTracker::CancelAll() {
    // The loop runs over a local copy, so a sink that calls back into the tracker cannot disturb
    // it.
    auto pressed = std::move(mPressed);
    mPressed.clear();
    for (const auto& [id, press] : pressed)
        Emit(PointerEvent::Type::Up, id, press.last);
}
