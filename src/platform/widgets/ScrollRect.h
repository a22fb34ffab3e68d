#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector2.h"
#include "platform/widgets/PointerTarget.h"
#include "platform/widgets/Rect.h"
#include "platform/widgets/WidgetEvent.h"

class ComponentData;
class RectTransform;

// A scroll area: the player drags its content (a child of the viewport) inside the viewport. Released, the
// content glides on and slows down (inertia) and, when pulled past an edge, springs back (elastic) or never
// leaves the edges (clamped). Game code can set the content offset or the normalised position (0 shows the
// left/bottom end, 1 the right/top end). The time is the unscaled frame time, so it scrolls while the
// game is paused.
class ScrollRect : public Behaviour, public PointerTarget {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    // Scene settings: "content", "viewport" (default: this object), "horizontal", "vertical",
    // "movementType" ("Unrestricted"/"Elastic"/"Clamped"), "elasticity", "inertia", "decelerationRate".
    void Read(const ComponentData& data) override;
    void LateUpdate() override;
    void OnDisable() override;

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds the spring takes to pull the content back.
    float elasticity = 0.1f;
    bool inertia = true;
    // Fraction of the speed left after one second of gliding.
    float decelerationRate = 0.135f;

    // Content units per second.
    Vector2 velocity;
    WidgetEvent<Vector2> onValueChanged;

    // The content's anchored position; setting it stops any glide.
    Vector2 contentOffset() const;
    void SetContentOffset(Vector2 offset);
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(0, value); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(1, value); }
    // Stops the glide.
    void StopMovement() { velocity = {}; }
    bool isDragging() const { return mDragging; }

    // How far the content (moved by delta) sits past the viewport's edges, as the move back in.
    Vector2 CalculateOffset(Vector2 delta) const;
    // The resistance of a pull past an edge: how far an overshoot of `overStretching` really moves.
    static float RubberDelta(float overStretching, float viewSize);

    bool HandlesDrag() const override { return true; }
    void OnPotentialDrag(const PointerEventData& data) override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

private:
    RectTransform* ViewRect() const;
    // Content bounds (grown to the viewport when smaller) and viewport bounds, in viewport space.
    void Bounds(Rect& contentBounds, Rect& viewBounds) const;
    void SetNormalizedAxis(int axis, float value);
    void SetContentPosition(Vector2 position);
    bool LocalCursor(const PointerEventData& data, Vector2& out) const;

    Vector2 mPointerStart;
    Vector2 mContentStart;
    Vector2 mPrevPosition;
    bool mDragging = false;
};
