#pragma once

#include "platform/engine/Handle.h"
#include "platform/widgets/Selectable.h"
#include "platform/widgets/WidgetEvent.h"

class ComponentData;
class Graphic;

// An on/off switch: a tap flips isOn while it is interactable, shows its graphic (the check mark) only
// while on and tells onValueChanged.
class Toggle : public Selectable {
public:
    // Scene settings: those of Selectable, "isOn", "graphic".
    void Read(const ComponentData& data) override;
    void Start() override;

    bool isOn() const { return mIsOn; }
    // Sets the state; onValueChanged hears of a change unless notify is false.
    void SetIsOn(bool value, bool notify = true);

    Handle<Graphic> graphic;
    WidgetEvent<bool> onValueChanged;

    void OnPointerClick(const PointerEventData& data) override;

private:
    void ShowGraphic();

    bool mIsOn = false;
};
