#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

class Button;
class ComponentData;
class GameObject;

// The scene's "no network" notice, shown when a wanted advert is not ready or the cash-out service
// refuses a reward. Its wording is part of its artwork; the close button hides it with the close sound.
class NetErrorPanel : public Behaviour {
public:
    // The panel of the current scene.
    static Handle<NetErrorPanel> sInstance;

    // Scene settings: "mainObj" (the visible panel), "closeBtn".
    void Read(const ComponentData& data) override;
    // Becomes sInstance and wires the close button.
    void Start() override;
    void OnDestroy() override;

    // Shows the current scene's panel; a scene without one logs the miss.
    static void ShowPanel();

    Handle<GameObject> mainObj;
    Handle<Button> closeBtn;

private:
    void OnClose();
};
