// A drag is sampled once per frame. Between two samples the chain follows a quadratic curve from the
// last point to the new one that bends towards the point before the last, so a quick stroke rubs a
// smooth band instead of a row of dots.
#include "board/UITouchListener.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentData.h"
#include "platform/engine/Input.h"
#include "platform/widgets/RectTransform.h"

namespace {

constexpr float kMinMove = 0.5f;  // pixels a held pointer must move before it draws a chain
constexpr int kPointKind = 1;

}  // namespace

void UITouchListener::Read(const ComponentData& data) {
    scratchR = data.GetInt("scratchRadius", scratchR);
}

void UITouchListener::Awake() {
    rect = GetComponent<RectTransform>();
}

void UITouchListener::Update() {
    bool pressed = false;
    bool released = false;
    for (const PointerEvent& event : Input::FrameEvents()) {
        // The first finger down owns the stroke until it lifts. A second finger fails this test
        // because pointerHeld is set, and the next one because its id differs.
        if (event.type == PointerEvent::Type::Down && !pointerHeld) {
            pointerHeld = true;
            pressed = true;
            pointerId = event.pointerId;
            pointerPos = event.screenPos;
        } else if (pointerHeld && event.pointerId == pointerId) {
            pointerPos = event.screenPos;
            if (event.type == PointerEvent::Type::Up) {
                pointerHeld = false;
                released = true;
            }
        }
    }
    // The release frame still counts as held, so the last stretch up to the lifting point is drawn
    // before the stroke is closed.
    Track(pressed, pointerHeld || released, released, pointerPos);
}

void UITouchListener::Track(bool pressedThisFrame, bool held, bool releasedThisFrame, Vector2 pointer) {
    // Integer division: 90 gives 15 and 100 gives 16. A scratchR under 6 gives 0, which the
    // spacing below raises to 1 to avoid dividing by zero.
    radius = static_cast<float>(scratchR / 6);
    if (pressedThisFrame) {
        startDraw = true;
        EmitPoint(pointer);
        // With the point before the last equal to the stroke's start, the first chain comes out as
        // a straight line.
        penultPos = pointer;
    }
    if (held) {
        if (twoPoints && Vector2::Distance(lastPos, pointer) > kMinMove) {
            const float spacing = std::max(radius, 1.0f);
            // A move of 100 pixels at spacing 15 gives 6 segments and so 7 points; a move of 10
            // gives 0, raised to 1.
            const int segments = std::max(1, static_cast<int>(Vector2::Distance(lastPos, pointer) / spacing));
            const std::vector<Vector2> chain = Beizier(penultPos, lastPos, pointer, segments);
            EmitChain(chain);
            lastPos = pointer;
            // A chain has at least two points, so this index is valid; with one segment it is the
            // previous lastPos.
            penultPos = chain[chain.size() - 2];
        } else {
            // Reached on the first held frame and on later ones where the pointer moved half a
            // pixel or less, so a resting finger emits a single point per frame.
            twoPoints = true;
            lastPos = pointer;
            EmitPoint(pointer);
        }
    }
    if (releasedThisFrame) {
        EmitPoint(pointer);
        startDraw = false;
        twoPoints = false;
    }
}

std::vector<Vector2> UITouchListener::Beizier(Vector2 start, Vector2 mid, Vector2 end, int segments) {
    // A negative count would turn into a huge size in the reserve below.
    segments = std::max(1, segments);
    std::vector<Vector2> points;
    points.reserve(static_cast<size_t>(segments) + 1);
    points.push_back(mid);
    for (int i = 1; i < segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        const float u = 1.0f - t;
        // The three weights add up to 1. With two segments the middle point is a quarter mid, half
        // start and a quarter end.
        points.push_back(mid * (u * u) + start * (2.0f * t * u) + end * (t * t));
    }
    points.push_back(end);
    return points;
}

Vector2 UITouchListener::ToLocal(Vector2 screenPoint) const {
    Vector2 local = screenPoint;
    if (rect && rect->ScreenPointToLocal(screenPoint, local)) return local;
    return screenPoint;
}

void UITouchListener::EmitPoint(Vector2 screenPoint) {
    if (!OnTouch) return;
    const Vector2 local = ToLocal(screenPoint);
    // The casts cut towards zero, 12.9 to 12 and -12.9 to -12, whereas chains keep their
    // fractions.
    OnTouch(static_cast<int>(local.x), static_cast<int>(local.y), kPointKind);
}

void UITouchListener::EmitChain(const std::vector<Vector2>& screenPoints) {
    if (!OnTouchList) return;
    std::vector<Vector2> local;
    local.reserve(screenPoints.size());
    for (Vector2 point : screenPoints)
        local.push_back(ToLocal(point));
    OnTouchList(local);
}
