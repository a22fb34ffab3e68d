/*
 * Turns one back press into one button click. Press finds the covering layer drawn last and clicks
 * the close button inside it; only when no such layer exists does it search the world's roots for
 * a home button. Both searches accept only buttons that are enabled, active and interactable, so a
 * hidden or disabled one is passed over.
 */
#include "app/BackKey.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/WidgetNode.h"
#include "platform/widgets/WidgetTree.h"

namespace {

// Compares in canvas coordinates with one unit of slack on each side, so rounding does not
// disqualify a full-screen layer: a left edge at 0.8 on a screen starting at 0 covers, one at 2
// does not.
bool Covers(const WidgetNode& node, const Rect& screen) {
    const Rect r = node.toCanvas.Bounds(node.rect);
    return r.xMin() <= screen.xMin() + 1.0f && r.yMin() <= screen.yMin() + 1.0f &&
           r.xMax() >= screen.xMax() - 1.0f && r.yMax() >= screen.yMax() - 1.0f;
}

// Looks only at the node's own components, so a full-screen holder whose children catch the
// pointer does not count by itself.
bool CatchesPointer(const WidgetNode& node) {
    if (!node.blocksRaycasts) return false;
    for (const auto& component : node.object->components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic && graphic->enabled() && graphic->raycastTarget) return true;
    }
    return false;
}

// Matches "close" anywhere in the name and in any case, such as "CloseBtn". The name is taken by
// value because it is lowered in place.
bool IsCloseName(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.find("close") != std::string::npos;
}

Button* ShownButton(GameObject* object) {
    Button* button = object->GetComponent<Button>();
    return button && button->enabled() && object->activeInHierarchy() && button->IsInteractable() ? button
                                                                                                 : nullptr;
}

Button* CloseButtonIn(GameObject* panel) {
    for (Button* button : panel->GetComponentsInChildren<Button>())
        if (IsCloseName(button->gameObject()->name()) && ShownButton(button->gameObject())) return button;
    return nullptr;
}

// The last drawn covering layer of all canvases, or nullptr.
GameObject* TopPanel() {
    GameObject* top = nullptr;
    std::vector<WidgetNode> nodes;
    for (Canvas* canvas : Canvas::SortedCanvases()) {
        WidgetTree::Walk(*canvas, nodes);
        const Rect screen = canvas->rect();
        for (const WidgetNode& node : nodes) {
            // The canvas's own object is skipped since it spans the screen by itself and would
            // pass as a panel; nearly transparent nodes are skipped as not shown.
            if (node.object == canvas->gameObject() || node.alpha <= 0.01f) continue;
            // Each match replaces the one before, so the last in canvas and walk order remains.
            if (Covers(node, screen) && CatchesPointer(node)) top = node.object;
        }
    }
    return top;
}

// Searches depth first and returns the first match. An inactive child is skipped with everything
// below it.
Button* HomeButton(GameObject* object) {
    if (object->name() == "HomeBtn")
        if (Button* button = ShownButton(object)) return button;
    for (Transform* child : object->transform()->children())
        if (child->gameObject()->activeSelf())
            if (Button* found = HomeButton(child->gameObject())) return found;
    return nullptr;
}

}  // namespace

bool BackKey::Press() {
    if (GameObject* panel = TopPanel()) {
        Button* close = CloseButtonIn(panel);
        if (close) close->Click();
        // A covering layer settles the press either way: without a close button the result is
        // false, and the home button beneath is not tried.
        return close != nullptr;
    }
    Engine* engine = Engine::Current();
    if (!engine) return false;
    const std::vector<GameObject*> roots = engine->world().roots();
    for (GameObject* root : roots) {
        if (!root->activeSelf()) continue;
        if (Button* home = HomeButton(root)) {
            home->Click();
            return true;
        }
    }
    return false;
}
