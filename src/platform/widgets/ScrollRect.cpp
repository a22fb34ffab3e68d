// Scrolling follows the usual touch-screen model: while dragged the content tracks the finger (with a
// rubber-band resistance past the edges); each frame after release an overshoot is pulled back with a
// critically damped spring over `elasticity` seconds, and otherwise the speed decays by
// decelerationRate per second until it falls below one unit per second.
#include "platform/widgets/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentData.h"
#include "platform/engine/Time.h"
#include "platform/widgets/RectTransform.h"

namespace {

// One step of a critically damped spring; speed is both read and updated, so the caller must carry
// it from frame to frame. With smoothTime 0.1 and dt 0.02, omega is 20 and x is 0.4; from rest at
// 100 units away, the first step leaves about 93.8 units to go.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // The floor keeps omega finite when elasticity is 0; the content then jumps back almost at
    // once.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        speed = dt > 0.0f ? (result - target) / dt : 0.0f;
    }
    return result;
}

float Axis(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

void SetAxis(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

}  // namespace

void ScrollRect::Read(const ComponentData& data) {
    content = data.GetRef<RectTransform>("content");
    viewport = data.GetRef<RectTransform>("viewport");
    horizontal = data.GetBool("horizontal", horizontal);
    vertical = data.GetBool("vertical", vertical);
    const std::string movement = data.GetString("movementType", "Elastic");
    if (movement == "Unrestricted") {
        movementType = MovementType::Unrestricted;
    } else if (movement == "Clamped") {
        movementType = MovementType::Clamped;
    } else if (movement != "Elastic") {
        // Only the error is reported here; movementType keeps the value it had.
        data.ReportError("movementType", "unknown movement type '" + movement + "'; Elastic is used");
    }
    elasticity = data.GetFloat("elasticity", elasticity);
    inertia = data.GetBool("inertia", inertia);
    decelerationRate = data.GetFloat("decelerationRate", decelerationRate);
}

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* view = viewport.Get()) return view;
    return GetComponent<RectTransform>();
}

void ScrollRect::Bounds(Rect& contentBounds, Rect& viewBounds) const {
    RectTransform* view = ViewRect();
    RectTransform* moved = content.Get();
    viewBounds = view ? view->rect() : Rect{};
    if (!view || !moved) {
        contentBounds = viewBounds;
        return;
    }
    // Content and viewport each have their own space, so the content is taken up to the canvas and
    // back down into the viewport. A viewport scaled to nothing has no inverse, and equal bounds
    // then mean there is nothing to scroll.
    Affine2 canvasToView;
    if (!view->CanvasMatrix().Invert(canvasToView)) {
        contentBounds = viewBounds;
        return;
    }
    contentBounds = (canvasToView * moved->CanvasMatrix()).Bounds(moved->rect());
    // Content smaller than the viewport behaves as if it filled it, placed by its pivot.
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = Axis(viewBounds.size(), axis) - Axis(contentBounds.size(), axis);
        if (excess <= 0.0f) continue;
        // The pivot decides which side the missing space is added to. Content 60 wide in a view of
        // 100 has an excess of 40: pivot 0 adds it all on the right, pivot 1 all on the left, and
        // 0.5 adds 20 to both.
        const float pivot = Axis(moved->pivot, axis);
        if (axis == 0) {
            contentBounds.x -= excess * pivot;
            contentBounds.width = viewBounds.width;
        } else {
            contentBounds.y -= excess * pivot;
            contentBounds.height = viewBounds.height;
        }
    }
}

// Tests where the content would be after the move, without moving it. For a view from 0 to 100 and
// content from 0 to 300, a delta of 20 leaves a gap on the left and returns -20. Bounds never
// makes the content smaller than the view, so apart from rounding only one edge per axis can be
// overrun. A locked axis returns 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Rect contentBounds;
    Rect viewBounds;
    Bounds(contentBounds, viewBounds);
    const Vector2 min = contentBounds.min() + delta;
    const Vector2 max = contentBounds.max() + delta;
    if (horizontal) {
        if (min.x > viewBounds.xMin()) {
            offset.x = viewBounds.xMin() - min.x;
        } else if (max.x < viewBounds.xMax()) {
            offset.x = viewBounds.xMax() - max.x;
        }
    }
    if (vertical) {
        if (max.y < viewBounds.yMax()) {
            offset.y = viewBounds.yMax() - max.y;
        } else if (min.y > viewBounds.yMin()) {
            offset.y = viewBounds.yMin() - min.y;
        }
    }
    return offset;
}

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    const float sign = overStretching < 0.0f ? -1.0f : 1.0f;
    // The result grows ever more slowly and stays below viewSize, however far the pull. Pulling
    // 100 past the edge of a 550 unit view gives (1 - 1 / 1.1) * 550 = 50.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * sign;
}

Vector2 ScrollRect::contentOffset() const {
    const RectTransform* moved = content.Get();
    return moved ? moved->anchoredPosition : Vector2{};
}

void ScrollRect::SetContentOffset(Vector2 offset) {
    velocity = {};
    SetContentPosition(offset);
    // Keeps this jump out of the drag speed that LateUpdate measures from the previous position.
    mPrevPosition = offset;
}

// All content moves made by this class pass through here, so locked axes are held and listeners
// hear of real changes only; setting the same position again raises no event.
void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* moved = content.Get();
    if (!moved) return;
    if (!horizontal) position.x = moved->anchoredPosition.x;
    if (!vertical) position.y = moved->anchoredPosition.y;
    if (position == moved->anchoredPosition) return;
    moved->anchoredPosition = position;
    onValueChanged.Invoke(normalizedPosition());
}

Vector2 ScrollRect::normalizedPosition() const {
    Rect contentBounds;
    Rect viewBounds;
    Bounds(contentBounds, viewBounds);
    Vector2 result;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = Axis(contentBounds.size(), axis) - Axis(viewBounds.size(), axis);
        const float along = Axis(viewBounds.min(), axis) - Axis(contentBounds.min(), axis);
        float value = 0.0f;
        // The share of the hidden length that lies before the view's lower or left edge: with 300
        // hidden and the content starting 150 before the view, the value is 0.5. Elastic overshoot
        // can take it below 0 or above 1. When nothing is hidden the division is avoided and the
        // value is either 0 or 1.
        if (hidden > 0.0f) {
            value = along / hidden;
        } else {
            value = along > 0.001f ? 1.0f : 0.0f;
        }
        SetAxis(result, axis, value);
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedAxis(0, value.x);
    SetNormalizedAxis(1, value.y);
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
    RectTransform* moved = content.Get();
    if (!moved) return;
    Rect contentBounds;
    Rect viewBounds;
    Bounds(contentBounds, viewBounds);
    const float hidden = Axis(contentBounds.size(), axis) - Axis(viewBounds.size(), axis);
    // Inverts normalizedPosition: with the view starting at 0, 300 hidden and value 0.5, the
    // content must start at -150. The content is then shifted by the difference from where it
    // starts now.
    const float wantedMin = Axis(viewBounds.min(), axis) - value * hidden;
    Vector2 position = moved->anchoredPosition;
    SetAxis(position, axis, Axis(position, axis) + wantedMin - Axis(contentBounds.min(), axis));
    velocity = {};
    // SetContentPosition would hold a locked axis in place, so both switches are on for the call
    // and restored afterwards.
    const bool h = horizontal;
    const bool v = vertical;
    // Code may place the content along an axis the player cannot drag.
    horizontal = vertical = true;
    SetContentPosition(position);
    horizontal = h;
    vertical = v;
    mPrevPosition = moved->anchoredPosition;
}

bool ScrollRect::LocalCursor(const PointerEventData& data, Vector2& out) const {
    const RectTransform* view = ViewRect();
    return view && view->ScreenPointToLocal(data.position, out);
}

void ScrollRect::OnPotentialDrag(const PointerEventData&) {
    // Stops a running glide before a drag begins, so the content does not slide away under the
    // finger.
    velocity = {};
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    if (!content || !LocalCursor(data, mPointerStart)) return;
    // The drag starts from where the finger went down, so the threshold distance is not lost.
    if (const RectTransform* view = ViewRect()) {
        Vector2 pressLocal;
        if (view->ScreenPointToLocal(data.pressPosition, pressLocal)) mPointerStart = pressLocal;
    }
    mContentStart = content->anchoredPosition;
    mDragging = true;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    Vector2 cursor;
    if (!mDragging || !content || !LocalCursor(data, cursor)) return;
    // Measured from the start of the drag rather than from the last event, so rounding and edge
    // resistance do not build up, and the content meets the finger again on the way back.
    Vector2 position = mContentStart + (cursor - mPointerStart);
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition);
    // Puts the content exactly on the edge; for elastic movement the lines below then let it out
    // again by the reduced distance. In clamped mode it stays on the edge.
    position += offset;
    if (movementType == MovementType::Elastic) {
        Rect contentBounds;
        Rect viewBounds;
        Bounds(contentBounds, viewBounds);
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewBounds.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewBounds.height);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    mDragging = false;
}

void ScrollRect::OnDisable() {
    // A disabled area may not receive the end of its drag, and a stale flag would keep LateUpdate
    // from springing or gliding later.
    mDragging = false;
    velocity = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* moved = content.Get();
    if (!moved) return;
    const float dt = Time::unscaledDeltaTime();
    // The measured speed below divides by dt.
    if (dt <= 0.0f) return;
    const Vector2 offset = CalculateOffset({});
    if (!mDragging && (offset != Vector2{} || velocity != Vector2{})) {
        Vector2 position = moved->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            float speed = Axis(velocity, axis);
            // Chosen for each axis separately, so one can spring back while the other still
            // glides. The spring works without inertia too.
            if (movementType == MovementType::Elastic && Axis(offset, axis) != 0.0f) {
                const float current = Axis(position, axis);
                SetAxis(position, axis,
                        SmoothDamp(current, current + Axis(offset, axis), speed, elasticity, dt));
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of the frame rate: at
                // 0.135, a speed of 1000 is 135 after one second, whether in 30 steps or 60.
                speed *= std::pow(decelerationRate, dt);
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                SetAxis(position, axis, Axis(position, axis) + speed * dt);
            } else {
                speed = 0.0f;
            }
            SetAxis(velocity, axis, speed);
        }
        // The glide above ignores the edges, so its result is corrected before it is applied.
        if (movementType == MovementType::Clamped)
            position += CalculateOffset(position - moved->anchoredPosition);
        SetContentPosition(position);
    }
    if (mDragging && inertia) {
        const Vector2 newVelocity = (moved->anchoredPosition - mPrevPosition) / dt;
        // Blends in the latest speed, by 20% for a 0.02 second frame, so that one uneven frame
        // does not decide the speed at release.
        velocity = Vector2::Lerp(velocity, newVelocity, std::min(1.0f, dt * 10.0f));
    }
    mPrevPosition = moved->anchoredPosition;
}
