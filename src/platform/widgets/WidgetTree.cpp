/*
 * Flattens a canvas's object tree into a list of nodes by depth-first recursion. Walk seeds a
 * frame with the canvas rect and an identity transform; Visit copies its parent's frame, refines
 * it with the object's own components, appends the node, then passes a possibly narrower clip to
 * the children.
 */
#include "platform/widgets/WidgetTree.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/RectMask2D.h"
#include "platform/widgets/RectTransform.h"

namespace {

bool ClipsChildren(const GameObject& object) {
    const Mask* mask = object.GetComponent<Mask>();
    if (mask && mask->enabled()) return true;
    const RectMask2D* rectMask = object.GetComponent<RectMask2D>();
    return rectMask && rectMask->enabled();
}

}  // namespace

void WidgetTree::Walk(const Canvas& canvas, std::vector<WidgetNode>& out) {
    out.clear();
    GameObject* root = canvas.gameObject();
    if (!root || !root->activeInHierarchy()) return;
    WidgetNode frame;
    frame.rect = canvas.rect();
    frame.toCanvas = Affine2::Identity();
    // The canvas's own object is laid out as the canvas, whatever its RectTransform says.
    frame.object = nullptr;
    Visit(*root, frame, out);
}

void WidgetTree::Visit(GameObject& object, const WidgetNode& parent, std::vector<WidgetNode>& out) {
    WidgetNode node = parent;
    node.object = &object;
    node.rectTransform = object.GetComponent<RectTransform>();
    // The parent's object is null only for the canvas's own object, which so keeps the canvas
    // rect.
    if (parent.object && node.rectTransform) {
        Affine2 toParent;
        node.rectTransform->Place(parent.rect, node.rect, toParent);
        node.toCanvas = parent.toCanvas * toParent;
    }
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
        // Alpha multiplies down the tree: a 0.5 group inside another 0.5 group gives 0.25.
        node.alpha *= group->alpha;
        node.interactable = node.interactable && group->interactable;
        node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
    }
    out.push_back(node);

    // The node is already stored, so a mask's clip reaches its children but not the mask itself.
    WidgetNode frame = node;
    if (ClipsChildren(object)) {
        const Rect own = node.toCanvas.Bounds(node.rect);
        frame.clip = node.clipped ? Rect::Intersect(node.clip, own) : own;
        frame.clipped = true;
    }
    for (const Transform* child : object.transform()->children()) {
        GameObject* childObject = child->gameObject();
        if (childObject->activeSelf()) Visit(*childObject, frame, out);
    }
}
