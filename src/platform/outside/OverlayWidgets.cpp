/*
 * Builds overlay screens from code: a root object with its own canvas, then widgets placed under
 * it by anchors. MakeBackdrop and MakeCentred go through MakeWidget, so placement is set in one
 * spot, while AddImage and AddText just put a component on an object the caller made. Pictures and
 * captions switch raycastTarget off and the backdrop switches it on, so taps that pass through
 * them can end there.
 */
#include "platform/outside/OverlayWidgets.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

namespace OverlayWidgets {

GameObject* MakeRoot(const char* name, int sortingOrder) {
    GameObject* root = GameObject::Create(name);
    // Callers must stop on a null root; the builders below use their parent unchecked.
    if (!root) return nullptr;
    Object::DontDestroyOnLoad(root);
    root->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return root;
}

GameObject* MakeBackdrop(GameObject* root, Color color) {
    GameObject* backdrop = MakeWidget("Backdrop", root, {0, 0}, {1, 1}, {0, 0});
    Image* image = backdrop->AddComponent<Image>();
    image->color = color;
    image->raycastTarget = true;
    return backdrop;
}

GameObject* MakeWidget(const char* name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta,
                       Vector2 position) {
    GameObject* object = GameObject::Create(name, parent->transform());
    RectTransform* rect = object->AddComponent<RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->sizeDelta = sizeDelta;
    rect->anchoredPosition = position;
    return object;
}

GameObject* MakeCentred(const char* name, GameObject* parent, Vector2 size, Vector2 position) {
    // Both anchors share the parent's midpoint, so sizeDelta is the widget's full size.
    return MakeWidget(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
}

Image* AddImage(GameObject* object, const char* sprite, Color color) {
    Image* image = object->AddComponent<Image>();
    image->SetSprite(sprite);
    image->color = color;
    image->raycastTarget = false;
    return image;
}

Text* AddText(GameObject* object, std::string value, float size, Color color) {
    Text* text = object->AddComponent<Text>();
    text->SetText(std::move(value));
    text->fontSize = size;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = color;
    text->raycastTarget = false;
    return text;
}

}  // namespace OverlayWidgets
