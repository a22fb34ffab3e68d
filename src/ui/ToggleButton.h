#pragma once

#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

class Button;
class ComponentData;
class GameObject;

// An on/off switch drawn as two looks: a press on its button flips it, shows the matching look and tells
// the screen that owns it.
class ToggleButton : public Behaviour {
public:
    // Scene settings: "clickBtn", "selObj" (the on look), "unSelObj" (the off look), "isSelected".
    void Read(const ComponentData& data) override;
    void Awake() override;

    void OnClickToggle();
    // Sets the state and redraws it; the callback is not run.
    void SetSelected(bool selected);
    void SetCallBack(std::function<void()> callBack);

    Handle<Button> clickBtn;
    Handle<GameObject> selObj;
    Handle<GameObject> unSelObj;
    bool isSelected = false;
    std::function<void()> ClickCallBack;

private:
    void Redraw();
    bool mWired = false;
};
