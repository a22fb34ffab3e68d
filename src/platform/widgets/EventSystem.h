#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/PointerEvent.h"
#include "platform/engine/Vector2.h"
#include "platform/widgets/InputField.h"

class Canvas;
class GameObject;

// Gives the pointer to the widgets. There is one per world, made by the first canvas and kept across
// scene loads. It registers a high-priority pointer handler with Input, hit-tests the canvases topmost
// first (higher sorting order, then later in the hierarchy; inside a canvas children above parents and
// later siblings above earlier ones) and hands down, up, click and drag to the widget under the pointer.
// An event is consumed only when a widget took it; anything else falls through to the lower handlers
// (the board's raycast). A pointer that went down on a widget stays with it until it is released. The
// hit test of an event is done before any widget reacts, so changes a widget makes apply from the next
// event. It also holds the focused text field, which receives the text the windowed driver forwards.
class EventSystem final : public Behaviour {
public:
    static constexpr int kPointerPriority = 1000;

    // The world's event system, or nullptr.
    static EventSystem* Find();
    // The world's event system, made (as a root kept across scene loads) when there is none.
    static EventSystem* Ensure();

    void OnEnable() override;
    void OnDisable() override;

    // The pointer handler; true when a widget took the event.
    bool HandlePointer(const PointerEvent& event);
    // The object of the topmost widget that catches the pointer at a screen point, or nullptr.
    GameObject* Raycast(Vector2 screenPoint) const;

    InputField* focusedField() const { return mFocused.Get(); }
    // Focuses a field (nullptr: none); the field losing the focus ends its edit.
    void SetFocus(InputField* field);

    // What the windowed driver forwards from the keyboard, for the focused field.
    static void SendTextInput(std::string_view utf8);
    static void SendKey(InputField::Key key);
    // True while a field is focused: the driver keeps the platform's text input on.
    static bool WantsTextInput();

    // Canvases register themselves while enabled.
    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    std::vector<Canvas*> canvases() const;

private:
    enum class Owner { None, World, Widgets, Released };
    struct PointerState {
        Owner owner = Owner::None;
        Handle<Behaviour> press;
        Handle<Behaviour> drag;
        Vector2 pressPosition;
        Vector2 lastPosition;
        bool dragging = false;
        bool eligibleForClick = false;
    };

    bool OnDown(const PointerEvent& event, PointerState& state);
    bool OnMove(const PointerEvent& event, PointerState& state);
    bool OnUp(const PointerEvent& event, PointerState& state);
    bool OnClick(const PointerEvent& event, PointerState& state);
    // Ends a gesture whose release never came (a second down of the same pointer).
    void Abandon(const PointerEvent& event, PointerState& state);
    void BlurUnless(const Behaviour* pressed);

    std::map<int, PointerState> mPointers;
    std::vector<Handle<Canvas>> mCanvases;
    Handle<InputField> mFocused;
    int mHandlerId = 0;
};
