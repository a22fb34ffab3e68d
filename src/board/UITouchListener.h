#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/PointerEvent.h"
#include "platform/engine/Vector2.h"

class RectTransform;

// Turns a finger drag over a screen rectangle into single points and smooth chains of points (the
// scratch cards rub their mask with them). Points are handed out in the rectangle's own space (origin
// at its pivot, y up) when the object has a RectTransform, else in screen pixels.
class UITouchListener : public Behaviour {
public:
    // Scene settings: "scratchRadius" (the rub radius in pixels, default 90; chain points lie a sixth of
    // it apart).
    void Read(const ComponentData& data) override;
    void Awake() override;
    void Update() override;

    // The stroke logic of one frame: whether the primary pointer went down, is held or went up this
    // frame, and where it is.
    void Track(bool pressedThisFrame, bool held, bool releasedThisFrame, Vector2 pointer);

    // segments + 1 points from mid to end, bending towards start.
    static std::vector<Vector2> Beizier(Vector2 start, Vector2 mid, Vector2 end, int segments);

    std::function<void(int x, int y, int kind)> OnTouch;
    std::function<void(const std::vector<Vector2>& points)> OnTouchList;
    int scratchR = 90;
    float radius = 2.0f;
    bool startDraw = false;
    bool twoPoints = false;
    Vector2 lastPos;
    Vector2 penultPos;

private:
    void EmitPoint(Vector2 screenPoint);
    void EmitChain(const std::vector<Vector2>& screenPoints);
    Vector2 ToLocal(Vector2 screenPoint) const;

    Handle<RectTransform> rect;
    // The primary pointer as this listener has seen it.
    bool pointerHeld = false;
    int pointerId = 0;
    Vector2 pointerPos;
};
