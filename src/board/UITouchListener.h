#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector2.h"

// Turns a finger drag over a screen rectangle into single points and smooth chains of points (the
// scratch cards rub their mask with them).
class UITouchListener : public Behaviour {
public:
    void Read(const ComponentData& data) override;
    void Update() override;

    // segments + 1 points from mid to end, bending towards start.
    static std::vector<Vector2> Beizier(Vector2 start, Vector2 mid, Vector2 end, int segments);

    std::function<void(int x, int y, int kind)> OnTouch;
    std::function<void(const std::vector<Vector2>& points)> OnTouchList;
    float radius = 2.0f;
    bool startDraw = false;
    bool twoPoints = false;
    Vector2 lastPos;
    Vector2 penultPos;
};
