#pragma once

#include "platform/widgets/Affine2.h"
#include "platform/widgets/Rect.h"

class GameObject;
class RectTransform;

// One active object of a widget tree as a walk of its canvas found it: its laid-out rect, where that
// rect sits on the canvas, and what its canvas groups and masks above say.
struct WidgetNode {
    GameObject* object = nullptr;
    // Null for an object without one (it shares its parent's rect).
    RectTransform* rectTransform = nullptr;
    Rect rect;
    Affine2 toCanvas;
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    // When clipped, only the part inside clip (canvas units) is shown and catches the pointer.
    bool clipped = false;
    Rect clip;
};
