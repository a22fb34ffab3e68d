/*
 * Forwards pointer calls to the current engine's dispatcher; without an engine, events and
 * removals are ignored and AddPointerHandler returns 0.
 */
#include "platform/engine/Input.h"

#include "platform/engine/Engine.h"
#include "platform/engine/PointerDispatcher.h"

void Input::Queue(const PointerEvent& event) {
    if (Engine* engine = Engine::Current()) engine->input().Queue(event);
}

int Input::AddPointerHandler(PointerHandler handler, int priority) {
    Engine* engine = Engine::Current();
    return engine ? engine->input().AddHandler(std::move(handler), priority) : 0;
}

void Input::RemovePointerHandler(int id) {
    if (Engine* engine = Engine::Current()) engine->input().RemoveHandler(id);
}

const std::vector<PointerEvent>& Input::FrameEvents() {
    // Static, so the returned reference stays valid when there is no engine to supply a list.
    static const std::vector<PointerEvent> kNone;
    Engine* engine = Engine::Current();
    return engine ? engine->input().FrameEvents() : kNone;
}
