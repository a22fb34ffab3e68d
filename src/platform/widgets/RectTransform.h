#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector2.h"
#include "platform/widgets/Affine2.h"
#include "platform/widgets/Rect.h"

class Canvas;
class ComponentData;
class Transform;

// Where a widget sits and how big it is, relative to its parent's rectangle, in canvas units (y up):
// anchors as fractions of the parent, a pivot as a fraction of itself, a size delta and an anchored
// position (the pivot's offset from its anchor point). It lives beside the engine Transform of the same
// object, which still gives the parent and children, the local scale (x, y) and the rotation about z;
// the Transform's local position is not used by widgets, the anchored position places them. An object
// without a RectTransform inside a widget tree passes its parent's rectangle on to its children.
class RectTransform final : public Behaviour {
public:
    // Scene settings: "anchorMin", "anchorMax", "pivot", "sizeDelta", "anchoredPosition" ([x, y] each).
    void Read(const ComponentData& data) override;

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 anchoredPosition;

    // Distance of the lower-left (upper-right) corner from the lower-left (upper-right) anchor.
    Vector2 offsetMin() const {
        return anchoredPosition - Vector2{sizeDelta.x * pivot.x, sizeDelta.y * pivot.y};
    }
    Vector2 offsetMax() const {
        return anchoredPosition + Vector2{sizeDelta.x * (1.0f - pivot.x), sizeDelta.y * (1.0f - pivot.y)};
    }
    // Moves one corner, keeping the other where it is.
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    // Sets sizeDelta so that the rect gets this size with its current anchors and parent.
    void SetSize(Vector2 size);
    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin = min;
        anchorMax = max;
    }

    // The engine Transform's x and y scale and its rotation about z (degrees, counter-clockwise).
    Vector2 localScale() const;
    void SetLocalScale(Vector2 scale);
    float rotation() const;
    void SetRotation(float degrees);

    // The rectangle in the widget's own space, whose origin is the pivot.
    Rect rect() const;
    // Maps the widget's own space to its canvas's space.
    Affine2 CanvasMatrix() const;
    // Bounds in canvas units and in screen pixels (origin top left, y down).
    Rect CanvasRect() const;
    Rect ScreenRect() const;
    // A screen point in the widget's own space; false when the widget is not on a canvas or is scaled flat.
    [[nodiscard]] bool ScreenPointToLocal(Vector2 screenPoint, Vector2& local) const;
    // The root canvas above, or nullptr.
    Canvas* canvas() const;

    // Lays this widget out inside a parent rectangle: its own rect and the map from its space to the
    // parent's.
    void Place(const Rect& parentRect, Rect& outRect, Affine2& outToParent) const;

    // The rectangle an object gives its children and the map from that space to the canvas: the canvas's
    // own for a root canvas, the laid-out rect for a RectTransform, the parent's for any other object.
    static void FrameOf(const Transform* transform, Rect& outRect, Affine2& outToCanvas);
};
