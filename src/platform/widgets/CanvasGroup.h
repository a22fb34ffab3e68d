#pragma once

#include "platform/engine/Behaviour.h"

class ComponentData;

// Fades a whole branch of the widget tree and switches its input off: alpha multiplies into every
// widget below; with interactable off no button, toggle or field below reacts; with blocksRaycasts
// off the pointer passes through the branch to whatever is under it.
class CanvasGroup final : public Behaviour {
public:
    // Scene settings: "alpha", "interactable", "blocksRaycasts".
    void Read(const ComponentData& data) override;

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};
