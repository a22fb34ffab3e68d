#include "ui/ToggleButton.h"

#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"

void ToggleButton::Read(const ComponentData& data) {
    clickBtn = data.GetRef<Button>("clickBtn");
    selObj = data.GetObjectRef("selObj");
    unSelObj = data.GetObjectRef("unSelObj");
    isSelected = data.GetBool("isSelected", isSelected);
}

// Wired on waking rather than on the first frame: the panel holding the switch sets its state and
// callback as soon as it is shown, and a press in that first frame must already count.
void ToggleButton::Awake() {
    if (mWired) return;
    if (Button* button = clickBtn.Get()) {
        button->onClick.AddListener([this] { OnClickToggle(); });
        mWired = true;
    }
    Redraw();
}

void ToggleButton::OnClickToggle() {
    isSelected = !isSelected;
    Redraw();
    if (ClickCallBack) ClickCallBack();
}

void ToggleButton::SetSelected(bool selected) {
    isSelected = selected;
    Redraw();
}

void ToggleButton::SetCallBack(std::function<void()> callBack) {
    ClickCallBack = std::move(callBack);
}

void ToggleButton::Redraw() {
    if (GameObject* on = selObj.Get()) on->SetActive(isSelected);
    if (GameObject* off = unSelObj.Get()) off->SetActive(!isSelected);
}
