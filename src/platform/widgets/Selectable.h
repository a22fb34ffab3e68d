#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Handle.h"
#include "platform/widgets/PointerTarget.h"

class ComponentData;
class Graphic;

// Base of the widgets a player presses (buttons, toggles, text fields): the interactable switch and the
// tint its target graphic shows when pressed or disabled. A widget that is not interactable still takes
// the pointer (so nothing under it reacts) but does nothing with it.
class Selectable : public Behaviour, public PointerTarget {
public:
    // Scene settings: "interactable", "targetGraphic" (default: the graphic on this object),
    // "normalColor", "pressedColor", "disabledColor".
    void Read(const ComponentData& data) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Follows canvas groups switching interactable on and off above it.
    void LateUpdate() override;

    bool interactable() const { return mInteractable; }
    void SetInteractable(bool value);
    // Its own switch, every canvas group above it, and active and enabled.
    bool IsInteractable() const;
    bool isPressed() const { return mPressed; }

    Handle<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool HandlesPress() const override { return true; }
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

protected:
    void RefreshTint();

private:
    bool mInteractable = true;
    bool mPressed = false;
};
