#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

class Button;
class ComponentData;
class GameObject;

// The rating's star row: lights stars 1..grade for the grade chosen and lets the OK button confirm it.
// Hidden, it forgets the choice.
class StarChanging : public Behaviour {
public:
    static constexpr int MAX_GRADE = 5;

    // Scene settings: "Stars" (the five lit-star objects, lowest grade first), "OKBtn".
    void Read(const ComponentData& data) override;
    void Awake() override;
    void OnDisable() override;

    // A grade outside 1..5 is logged and changes nothing.
    void ChangeStar(int grade);

    std::vector<Handle<GameObject>> Stars;
    Handle<Button> OKBtn;
    int Grade = 0;

private:
    void ShowStars(int lit);
};
