#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/widgets/PointerTarget.h"

class ComponentData;

// One star of the rating row: the pointer landing on it rates with its grade.
class StarClickHandler : public Behaviour, public PointerTarget {
public:
    // Scene settings: "Grade" (1..5).
    void Read(const ComponentData& data) override;

    bool HandlesPress() const override { return true; }
    // Tells the star row above it (ChangeStar).
    void OnPointerDown(const PointerEventData& data) override;

    int Grade = 0;
};
