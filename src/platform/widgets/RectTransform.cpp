/*
 * Computes widget layout on demand: nothing is cached, so a changed anchor, scale or parent shows
 * in the next query. FrameOf walks up to the root canvas, then on the way back down lets Place lay
 * out each widget inside its parent's rectangle and multiplies the matrices together. The
 * rectangle and matrix queries are thin wrappers around that walk, so each costs time in
 * proportion to the depth of the tree. Screen queries add the root canvas's own mapping on top.
 */
#include "platform/widgets/RectTransform.h"

#include <cmath>

#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Canvas.h"

void RectTransform::Read(const ComponentData& data) {
    anchorMin = data.GetVector2("anchorMin", anchorMin);
    anchorMax = data.GetVector2("anchorMax", anchorMax);
    pivot = data.GetVector2("pivot", pivot);
    sizeDelta = data.GetVector2("sizeDelta", sizeDelta);
    anchoredPosition = data.GetVector2("anchoredPosition", anchoredPosition);
}

// The size shrinks by the shift and the pivot moves by the share of it beyond the pivot. With
// pivot 0.5, size 100 and position 0, raising the left offset by 10 gives size 90 and position 5,
// and the right offset stays 5 + 45 = 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 shift = value - offsetMin();
    sizeDelta -= shift;
    anchoredPosition += Vector2{shift.x * (1.0f - pivot.x), shift.y * (1.0f - pivot.y)};
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 shift = value - offsetMax();
    sizeDelta += shift;
    anchoredPosition += Vector2{shift.x * pivot.x, shift.y * pivot.y};
}

void RectTransform::SetSize(Vector2 size) {
    Rect parent;
    Affine2 ignored;
    FrameOf(transform() ? transform()->parent() : nullptr, parent, ignored);
    // Only the part not covered by the anchor span goes into sizeDelta: for a 400 wide parent with
    // anchors 0 and 1, a size of 380 stores -20.
    sizeDelta = size - Vector2{parent.width * (anchorMax.x - anchorMin.x),
                               parent.height * (anchorMax.y - anchorMin.y)};
}

Vector2 RectTransform::localScale() const {
    const Vector3 s = transform()->localScale();
    return {s.x, s.y};
}

void RectTransform::SetLocalScale(Vector2 scale) {
    const Vector3 s = transform()->localScale();
    transform()->SetLocalScale({scale.x, scale.y, s.z});
}

float RectTransform::rotation() const {
    const Quaternion q = transform()->localRotation();
    // The widget plane only turns about z; read that angle without a full Euler decomposition.
    if (q.z == 0.0f) return 0.0f;
    // A pure z turn by angle a is stored as z = sin(a/2), w = cos(a/2), hence the doubled
    // arctangent.
    return 2.0f * std::atan2(q.z, q.w) * 180.0f / 3.14159265358979f;
}

void RectTransform::SetRotation(float degrees) {
    transform()->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, degrees));
}

void RectTransform::Place(const Rect& parentRect, Rect& outRect, Affine2& outToParent) const {
    const Vector2 aMin{parentRect.x + parentRect.width * anchorMin.x,
                       parentRect.y + parentRect.height * anchorMin.y};
    const Vector2 aMax{parentRect.x + parentRect.width * anchorMax.x,
                       parentRect.y + parentRect.height * anchorMax.y};
    const Vector2 size = aMax - aMin + sizeDelta;
    const Vector2 pivotPos =
        aMin + Vector2{(aMax.x - aMin.x) * pivot.x, (aMax.y - aMin.y) * pivot.y} + anchoredPosition;
    // The origin is the pivot, so the rect starts at minus its share of the size: width 380 with
    // pivot 0.5 runs from -190 to 190.
    outRect = Rect(-size.x * pivot.x, -size.y * pivot.y, size.x, size.y);
    outToParent = Affine2::TRS(pivotPos, rotation(), localScale());
}

void RectTransform::FrameOf(const Transform* transform, Rect& outRect, Affine2& outToCanvas) {
    if (!transform) {
        outRect = {};
        outToCanvas = Affine2::Identity();
        return;
    }
    GameObject* object = transform->gameObject();
    // The recursion ends at the root canvas, even if that object also has a RectTransform. A
    // nested canvas is laid out like any other widget.
    if (Canvas* canvas = object->GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
        outRect = canvas->rect();
        outToCanvas = Affine2::Identity();
        return;
    }
    Rect parentRect;
    Affine2 parentToCanvas;
    FrameOf(transform->parent(), parentRect, parentToCanvas);
    if (RectTransform* rt = object->GetComponent<RectTransform>()) {
        Affine2 toParent;
        rt->Place(parentRect, outRect, toParent);
        outToCanvas = parentToCanvas * toParent;
        return;
    }
    outRect = parentRect;
    outToCanvas = parentToCanvas;
}

Rect RectTransform::rect() const {
    Rect r;
    Affine2 m;
    FrameOf(transform(), r, m);
    return r;
}

Affine2 RectTransform::CanvasMatrix() const {
    Rect r;
    Affine2 m;
    FrameOf(transform(), r, m);
    return m;
}

Rect RectTransform::CanvasRect() const {
    Rect r;
    Affine2 m;
    FrameOf(transform(), r, m);
    return m.Bounds(r);
}

Rect RectTransform::ScreenRect() const {
    Rect r;
    Affine2 m;
    FrameOf(transform(), r, m);
    const Canvas* root = canvas();
    return root ? (root->CanvasToScreenMatrix() * m).Bounds(r) : m.Bounds(r);
}

bool RectTransform::ScreenPointToLocal(Vector2 screenPoint, Vector2& local) const {
    const Canvas* root = canvas();
    if (!root) return false;
    Affine2 inverse;
    if (!(root->CanvasToScreenMatrix() * CanvasMatrix()).Invert(inverse)) return false;
    local = inverse.Apply(screenPoint);
    return true;
}

Canvas* RectTransform::canvas() const {
    Canvas* found = nullptr;
    for (const Transform* t = transform(); t; t = t->parent()) {
        // The walk goes on after a match, so the topmost canvas wins over nested ones.
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) found = c;
    }
    return found;
}
