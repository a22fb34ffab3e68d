/*
 * Converts between screen pixels and canvas units, and turns the widget trees into one
 * back-to-front draw list. BuildDrawList takes the ordered root canvases from SortedCanvases and
 * lets AppendDrawList walk each tree in turn. The event system holds the set of canvases, so Awake
 * has to obtain it before OnEnable can register this one.
 */
#include "platform/widgets/Canvas.h"

#include <algorithm>

#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/WidgetDrawList.h"
#include "platform/widgets/WidgetTree.h"

namespace {

// Sibling indices from the root down: comparing them orders objects as the hierarchy lists them.
std::vector<int> HierarchyPath(const Transform* t) {
    std::vector<int> path;
    for (; t; t = t->parent())
        path.push_back(t->GetSiblingIndex());
    // The climb lists the leaf first. With the root first, comparing two paths is decided at the
    // highest ancestor where they differ, and a parent, being a prefix of its child's path, sorts
    // before it.
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

void Canvas::Read(const ComponentData& data) {
    sortingOrder = data.GetInt("sortingOrder", sortingOrder);
}

void Canvas::Awake() {
    mEventSystem = EventSystem::Ensure();
}

void Canvas::OnEnable() {
    if (EventSystem* events = mEventSystem.Get()) events->AddCanvas(this);
}

void Canvas::OnDisable() {
    if (EventSystem* events = mEventSystem.Get()) events->RemoveCanvas(this);
}

float Canvas::ScaleFor(Vector2 screenSize) {
    // A 1536 × 2048 screen gives min(1.422, 1.067) = 1.067, so the canvas measures 1440 × 1920
    // units.
    return std::min(screenSize.x / kReferenceWidth, screenSize.y / kReferenceHeight);
}

float Canvas::scaleFactor() const {
    return ScaleFor(Screen::size());
}

Vector2 Canvas::size() const {
    return Screen::size() / scaleFactor();
}

Affine2 Canvas::CanvasToScreenMatrix() const {
    const float s = scaleFactor();
    // The negative y scale plus the height offset flips the axis: canvas y 0 lands on the screen's
    // bottom edge.
    return {s, 0.0f, 0.0f, -s, 0.0f, static_cast<float>(Screen::height())};
}

Vector2 Canvas::ScreenToCanvas(Vector2 screenPoint) const {
    const float s = scaleFactor();
    // The inverse of CanvasToScreenMatrix written out by hand; the two must change together.
    return {screenPoint.x / s, (static_cast<float>(Screen::height()) - screenPoint.y) / s};
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform()->parent(); t; t = t->parent()) {
        if (t->gameObject()->GetComponent<Canvas>()) return false;
    }
    return true;
}

void Canvas::AppendDrawList(WidgetDrawList& out) const {
    std::vector<WidgetNode> nodes;
    WidgetTree::Walk(*this, nodes);
    WidgetDrawContext context;
    context.canvasToScreen = CanvasToScreenMatrix();
    context.canvasScale = scaleFactor();
    for (const WidgetNode& node : nodes) {
        const Mask* mask = node.object->GetComponent<Mask>();
        // Skips only this object's own graphics; the other nodes of the walk still draw.
        if (mask && mask->enabled() && !mask->showMaskGraphic) continue;
        context.clipped = node.clipped;
        // The y flip swaps the clip's lower and upper edges; Bounds sorts them again.
        context.scissor = node.clipped ? context.canvasToScreen.Bounds(node.clip) : Rect{};
        for (const auto& component : node.object->components()) {
            const Graphic* graphic = dynamic_cast<const Graphic*>(component.get());
            if (graphic && graphic->enabled()) graphic->AppendDrawItems(node, context, out);
        }
    }
}

std::vector<Canvas*> Canvas::SortedCanvases() {
    std::vector<Canvas*> canvases;
    EventSystem* events = EventSystem::Find();
    if (!events) return canvases;
    for (Canvas* canvas : events->canvases()) {
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas()) canvases.push_back(canvas);
    }
    // Paths are built once per canvas here, not on every comparison of the sort.
    std::vector<std::pair<Canvas*, std::vector<int>>> keyed;
    keyed.reserve(canvases.size());
    for (Canvas* canvas : canvases)
        keyed.emplace_back(canvas, HierarchyPath(canvas->transform()));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) {
        if (x.first->sortingOrder != y.first->sortingOrder)
            return x.first->sortingOrder < y.first->sortingOrder;
        return x.second < y.second;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        canvases[i] = keyed[i].first;
    return canvases;
}

void Canvas::BuildDrawList(WidgetDrawList& out) {
    out.Clear();
    for (const Canvas* canvas : SortedCanvases())
        canvas->AppendDrawList(out);
}
