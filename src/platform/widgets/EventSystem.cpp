/*
 * Routes pointer events to widgets and holds the keyboard focus. HandlePointer keeps one
 * PointerState per pointer id: a down hit-tests the canvases and fixes the owner and the press and
 * drag handlers, moves may turn the press into a drag, and the up ends both and decides on a
 * click. The owner left behind tells a later Click event whether the gesture was already dealt
 * with. Handlers are kept as handles and looked up again at each send, because a callback may
 * destroy or disable its widget.
 */
#include "platform/widgets/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/PointerTarget.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/WidgetTree.h"

namespace {

// A finger must move this far (canvas units) before a press turns into a drag.
constexpr float kDragThresholdUnits = 10.0f;

// At scale 1 the threshold is 10 pixels; at scale 0.2 it would be 2, so the floor of 3 applies and
// jitter on a small screen does not start a drag.
float DragThresholdPixels() {
    return std::max(3.0f, kDragThresholdUnits * Canvas::ScaleFor(Screen::size()));
}

// The first component at or above the object (up to its root canvas) that takes presses or drags.
Behaviour* FindHandler(GameObject* from, bool press) {
    // The nearest handler wins, and presses and drags are searched for separately, so a child that
    // handles only presses can take the press while a parent takes the drag.
    for (Transform* t = from ? from->transform() : nullptr; t; t = t->parent()) {
        GameObject* object = t->gameObject();
        for (const auto& component : object->components()) {
            if (!component->isActiveAndEnabled()) continue;
            const PointerTarget* target = dynamic_cast<const PointerTarget*>(component.get());
            if (target && (press ? target->HandlesPress() : target->HandlesDrag())) return component.get();
        }
        // Tested after the object's components, so the root canvas's own components can still be
        // handlers. A nested canvas does not stop the climb.
        const Canvas* canvas = object->GetComponent<Canvas>();
        if (canvas && canvas->isRootCanvas()) break;
    }
    return nullptr;
}

// Calls fn on the handler, or does nothing when it is gone, inactive or disabled by the time of
// the send.
template <class Fn>
void Send(const Handle<Behaviour>& handle, Fn&& fn) {
    Behaviour* behaviour = handle.Get();
    if (!behaviour || !behaviour->isActiveAndEnabled()) return;
    if (PointerTarget* target = dynamic_cast<PointerTarget*>(behaviour)) fn(*target);
}

PointerEventData DataFor(const PointerEvent& event, const Vector2& pressPosition, const Vector2& lastPosition,
                         bool dragging) {
    PointerEventData data;
    data.pointerId = event.pointerId;
    data.position = event.screenPos;
    data.pressPosition = pressPosition;
    data.delta = event.screenPos - lastPosition;
    data.dragging = dragging;
    return data;
}

}  // namespace

EventSystem* EventSystem::Find() {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    // Looks at root objects only, which is why Ensure creates its object as a root.
    for (GameObject* root : engine->world().roots()) {
        if (EventSystem* events = root->GetComponent<EventSystem>()) return events;
    }
    return nullptr;
}

EventSystem* EventSystem::Ensure() {
    if (EventSystem* events = Find()) return events;
    if (!Engine::Current()) return nullptr;
    GameObject* object = GameObject::Create("EventSystem");
    Object::DontDestroyOnLoad(object);
    return object->AddComponent<EventSystem>();
}

void EventSystem::OnEnable() {
    mHandlerId = Input::AddPointerHandler([this](const PointerEvent& event) { return HandlePointer(event); },
                                          kPointerPriority);
}

void EventSystem::OnDisable() {
    Input::RemovePointerHandler(mHandlerId);
    mHandlerId = 0;
    // A pointer still down at this point loses its state, so its next events start from
    // Owner::None.
    mPointers.clear();
}

void EventSystem::AddCanvas(Canvas* canvas) {
    // Also drops dead handles and an earlier entry for the same canvas, so enabling twice leaves
    // one entry.
    std::erase_if(mCanvases, [canvas](const Handle<Canvas>& c) { return !c || c.Get() == canvas; });
    mCanvases.emplace_back(canvas);
}

void EventSystem::RemoveCanvas(Canvas* canvas) {
    std::erase_if(mCanvases, [canvas](const Handle<Canvas>& c) { return !c || c.Get() == canvas; });
}

std::vector<Canvas*> EventSystem::canvases() const {
    std::vector<Canvas*> live;
    for (const Handle<Canvas>& c : mCanvases) {
        if (Canvas* canvas = c.Get()) live.push_back(canvas);
    }
    return live;
}

GameObject* EventSystem::Raycast(Vector2 screenPoint) const {
    const std::vector<Canvas*> sorted = Canvas::SortedCanvases();
    std::vector<WidgetNode> nodes;
    // Both lists are in drawing order, so walking them backwards meets the topmost widget first.
    for (auto canvas = sorted.rbegin(); canvas != sorted.rend(); ++canvas) {
        const Vector2 point = (*canvas)->ScreenToCanvas(screenPoint);
        WidgetTree::Walk(**canvas, nodes);
        for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
            // The clip rect is in canvas units, so it is tested against the canvas point, before
            // the conversion to local space.
            if (!node->blocksRaycasts || (node->clipped && !node->clip.Contains(point))) continue;
            Affine2 toLocal;
            // A widget scaled to zero has no inverse map and cannot be hit.
            if (!node->toCanvas.Invert(toLocal)) continue;
            const Vector2 local = toLocal.Apply(point);
            for (const auto& component : node->object->components()) {
                const Graphic* graphic = dynamic_cast<const Graphic*>(component.get());
                if (graphic && graphic->enabled() && graphic->raycastTarget &&
                    graphic->Raycast(local, node->rect))
                    return node->object;
            }
        }
    }
    return nullptr;
}

bool EventSystem::HandlePointer(const PointerEvent& event) {
    // The first event of a pointer id creates its entry, with Owner::None.
    PointerState& state = mPointers[event.pointerId];
    switch (event.type) {
        case PointerEvent::Type::Down:
            return OnDown(event, state);
        case PointerEvent::Type::Move:
            return OnMove(event, state);
        case PointerEvent::Type::Up:
            return OnUp(event, state);
        case PointerEvent::Type::Click:
            return OnClick(event, state);
    }
    return false;
}

bool EventSystem::OnDown(const PointerEvent& event, PointerState& state) {
    // Closes the unfinished gesture for its widgets before the state is overwritten.
    if (state.owner == Owner::Widgets) Abandon(event, state);
    state = PointerState{};
    state.pressPosition = event.screenPos;
    state.lastPosition = event.screenPos;
    GameObject* hit = Raycast(event.screenPos);
    if (!hit) {
        // The world keeps this pointer until its release: later moves over widgets are not
        // consumed. Pressing outside the widgets also ends text editing.
        state.owner = Owner::World;
        BlurUnless(nullptr);
        return false;
    }
    state.owner = Owner::Widgets;
    // Either handler may be null. The event is consumed all the same, so a plain graphic that
    // catches the pointer shields what lies below it.
    state.press = Handle<Behaviour>(FindHandler(hit, true));
    state.drag = Handle<Behaviour>(FindHandler(hit, false));
    state.eligibleForClick = true;
    // Pressing the focused field itself keeps its focus; any other press takes it away before the
    // pressed widget hears of the down.
    BlurUnless(state.press.Get());
    const PointerEventData data = DataFor(event, state.pressPosition, state.lastPosition, false);
    Send(state.drag, [&](PointerTarget& t) { t.OnPotentialDrag(data); });
    Send(state.press, [&](PointerTarget& t) { t.OnPointerDown(data); });
    return true;
}

bool EventSystem::OnMove(const PointerEvent& event, PointerState& state) {
    if (state.owner != Owner::Widgets) return false;
    // Distance is measured from the press point, not from the last move, so slow movement adds up.
    // Once begun, a drag lasts until the release even if the finger returns.
    if (!state.dragging && state.drag &&
        Vector2::Distance(event.screenPos, state.pressPosition) >= DragThresholdPixels()) {
        state.dragging = true;
        const PointerEventData begin = DataFor(event, state.pressPosition, state.lastPosition, true);
        Send(state.drag, [&](PointerTarget& t) { t.OnBeginDrag(begin); });
        // When another component takes the drag, the pressed one gets its up now and is forgotten.
        // A component that handles both keeps its press and gets the up at the release.
        if (state.press && state.press != state.drag) {
            Send(state.press, [&](PointerTarget& t) { t.OnPointerUp(begin); });
            state.press.Reset();
        }
        // Needed for the component that handles both: its press survives the drag but must not end
        // in a click.
        state.eligibleForClick = false;
    }
    if (state.dragging) {
        const PointerEventData data = DataFor(event, state.pressPosition, state.lastPosition, true);
        Send(state.drag, [&](PointerTarget& t) { t.OnDrag(data); });
    }
    // Updated after the sends, so the delta they carry covers the movement since the previous
    // event.
    state.lastPosition = event.screenPos;
    return true;
}

bool EventSystem::OnUp(const PointerEvent& event, PointerState& state) {
    // After a handled release, a repeated up is still consumed; the world's own is passed on.
    if (state.owner != Owner::Widgets) return state.owner == Owner::Released;
    // The release point counts as a last move, so a quick flick still drags.
    if (event.screenPos != state.lastPosition)
        OnMove({PointerEvent::Type::Move, event.screenPos, event.pointerId}, state);
    // lastPosition has caught up by now, so the delta is zero. For a down at x 100 and an up at x
    // 160 with no move between, at scale 1, OnMove begins the drag and sends a delta of 60, then
    // this data ends it.
    const PointerEventData data = DataFor(event, state.pressPosition, state.lastPosition, state.dragging);
    if (state.press) {
        // The hit test runs before OnPointerUp, so a widget that moves or hides itself on the up
        // does not lose its click. The release has to resolve to the same press handler, not to
        // the same object.
        const Behaviour* over = FindHandler(Raycast(event.screenPos), true);
        const bool click = state.eligibleForClick && over == state.press.Get();
        Send(state.press, [&](PointerTarget& t) { t.OnPointerUp(data); });
        if (click) Send(state.press, [&](PointerTarget& t) { t.OnPointerClick(data); });
    }
    if (state.dragging) Send(state.drag, [&](PointerTarget& t) { t.OnEndDrag(data); });
    state = PointerState{};
    // Lets OnClick recognise that the Click event following this up has been served.
    state.owner = Owner::Released;
    return true;
}

bool EventSystem::OnClick(const PointerEvent& event, PointerState& state) {
    // Saved before the reset, because the owner decides the answer: Widgets or Released consumes
    // the click without sending it again, World passes it on, and None means no down came before
    // it.
    const Owner owner = state.owner;
    state = PointerState{};
    if (owner == Owner::Widgets || owner == Owner::Released) return true;
    if (owner == Owner::World) return false;
    // A click without its down and up (a bot's tap): a whole press at once.
    PointerState tap;
    // Runs on a local state, so the pointer's stored entry stays at Owner::None. With no widget
    // hit, the click falls through to the world.
    if (!OnDown({PointerEvent::Type::Down, event.screenPos, event.pointerId}, tap)) return false;
    OnUp({PointerEvent::Type::Up, event.screenPos, event.pointerId}, tap);
    return true;
}

// Sends the up and the end of the drag but no click, since the press was never released over its
// widget.
void EventSystem::Abandon(const PointerEvent& event, PointerState& state) {
    const PointerEventData data = DataFor(event, state.pressPosition, state.lastPosition, state.dragging);
    Send(state.press, [&](PointerTarget& t) { t.OnPointerUp(data); });
    if (state.dragging) Send(state.drag, [&](PointerTarget& t) { t.OnEndDrag(data); });
}

void EventSystem::BlurUnless(const Behaviour* pressed) {
    InputField* focused = mFocused.Get();
    if (focused && focused != pressed) SetFocus(nullptr);
}

void EventSystem::SetFocus(InputField* field) {
    InputField* previous = mFocused.Get();
    if (previous == field) return;
    // Stored before the callbacks, so a field that asks for the focus during them sees the new
    // one, and setting the same field again returns at once. The old field is told first.
    mFocused = Handle<InputField>(field);
    if (previous) previous->OnFocusChanged(false);
    if (field) field->OnFocusChanged(true);
}

// Text is dropped when there is no event system or no focused field.
void EventSystem::SendTextInput(std::string_view utf8) {
    EventSystem* events = Find();
    if (InputField* field = events ? events->focusedField() : nullptr) field->OnTextInput(utf8);
}

void EventSystem::SendKey(InputField::Key key) {
    EventSystem* events = Find();
    if (InputField* field = events ? events->focusedField() : nullptr) field->OnKey(key);
}

bool EventSystem::WantsTextInput() {
    EventSystem* events = Find();
    return events && events->focusedField();
}
