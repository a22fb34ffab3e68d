#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector2.h"
#include "platform/widgets/Affine2.h"
#include "platform/widgets/Rect.h"

class ComponentData;
class EventSystem;
class WidgetDrawList;

// The root of a widget tree shown on the screen. Its space is the portrait reference of 1080 × 1920 units
// fitted to the screen: the scale is the smaller of width / 1080 and height / 1920, so the whole reference
// area is always visible and the canvas grows along the screen's longer side (a tall phone gets a taller
// canvas, a tablet a wider one). Canvas units start at the bottom left with y up; screen pixels start at
// the top left with y down. Canvases draw by sortingOrder, lowest first (ties in hierarchy order), and
// the topmost takes the pointer first. A Canvas below another Canvas is an ordinary part of that tree.
class Canvas final : public Behaviour {
public:
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;

    // Scene settings: "sortingOrder".
    void Read(const ComponentData& data) override;
    // Makes sure the world has an EventSystem to hand this canvas the pointer.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    int sortingOrder = 0;

    // Screen pixels per canvas unit for a screen of that size.
    static float ScaleFor(Vector2 screenSize);
    float scaleFactor() const;
    // The canvas's size in canvas units, and its rect (origin at the bottom left).
    Vector2 size() const;
    Rect rect() const { return Rect(0.0f, 0.0f, size().x, size().y); }
    Affine2 CanvasToScreenMatrix() const;
    Vector2 CanvasToScreen(Vector2 canvasPoint) const { return CanvasToScreenMatrix().Apply(canvasPoint); }
    Vector2 ScreenToCanvas(Vector2 screenPoint) const;
    // No Canvas above it.
    bool isRootCanvas() const;

    // Appends what this canvas shows, back to front.
    void AppendDrawList(WidgetDrawList& out) const;

    // Every active root canvas, in drawing order (bottom first).
    static std::vector<Canvas*> SortedCanvases();
    // What all canvases show this frame, back to front; out is cleared first and its buffers reused.
    static void BuildDrawList(WidgetDrawList& out);

private:
    Handle<EventSystem> mEventSystem;
};
