#pragma once

#include "platform/engine/Behaviour.h"

class ComponentData;

// Clips the widgets below it to its rectangle (the renderer gets the rectangle as a scissor box; a
// rotated mask clips to its upright bounds). Its own picture is drawn unless showMaskGraphic is off; it
// still catches the pointer either way.
class Mask final : public Behaviour {
public:
    // Scene settings: "showMaskGraphic".
    void Read(const ComponentData& data) override;

    bool showMaskGraphic = true;
};
