/*
 * Keeps the switch's state and its graphic in step: Read only stores them, Start shows the loaded
 * state, and later flips go through SetIsOn.
 */
#include "platform/widgets/Toggle.h"

#include "platform/engine/ComponentData.h"
#include "platform/widgets/Graphic.h"

void Toggle::Read(const ComponentData& data) {
    Selectable::Read(data);
    mIsOn = data.GetBool("isOn", mIsOn);
    graphic = data.GetRef<Graphic>("graphic");
}

void Toggle::Start() {
    ShowGraphic();
}

void Toggle::SetIsOn(bool value, bool notify) {
    if (value == mIsOn) return;
    mIsOn = value;
    // The graphic changes before listeners run.
    ShowGraphic();
    if (notify) onValueChanged.Invoke(mIsOn);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!mIsOn);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(mIsOn);
}
