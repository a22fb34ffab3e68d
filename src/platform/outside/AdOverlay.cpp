#include "platform/outside/AdOverlay.h"

#include <string>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

namespace {

GameObject* MakeWidget(const char* name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax,
                       Vector2 sizeDelta, Vector2 position = {}) {
    GameObject* object = GameObject::Create(name, parent->transform());
    RectTransform* rect = object->AddComponent<RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->sizeDelta = sizeDelta;
    rect->anchoredPosition = position;
    return object;
}

Text* AddText(GameObject* object, std::string value, float size) {
    Text* text = object->AddComponent<Text>();
    text->SetText(std::move(value));
    text->fontSize = size;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = Color::White();
    return text;
}

}  // namespace

AdOverlay::AdOverlay(bool rewarded, std::function<void()> onClose, std::function<void()> onAdvertTap)
    : mRewarded(rewarded) {
    GameObject* root = GameObject::Create(kObjectName);
    if (!root) return;
    // An advert stays up through a scene change, as the network's own screen would.
    Object::DontDestroyOnLoad(root);
    root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
    mRoot = Handle<GameObject>(root);

    // The backdrop fills the canvas and takes every tap that misses the close button, so nothing of the
    // game underneath reacts while the advert plays.
    GameObject* backdrop = MakeWidget("Backdrop", root, {0, 0}, {1, 1}, {0, 0});
    backdrop->AddComponent<Image>()->color = Color{0.05f, 0.05f, 0.08f, 0.96f};
    backdrop->AddComponent<Button>()->onClick.AddListener(std::move(onAdvertTap));

    GameObject* title = MakeWidget("Title", backdrop, {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 160}, {0, 120});
    AddText(title, rewarded ? "Video advert" : "Advert", 72);

    GameObject* countdown =
        MakeWidget("Countdown", backdrop, {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 120}, {0, -60});
    mCountdown = Handle<Text>(AddText(countdown, "", 56));

    GameObject* close = MakeWidget("Close", backdrop, {1, 1}, {1, 1}, {120, 120}, {-90, -90});
    close->AddComponent<Image>()->color = Color{0.3f, 0.3f, 0.35f, 1.0f};
    Button* button = close->AddComponent<Button>();
    button->onClick.AddListener(std::move(onClose));
    mClose = Handle<Button>(button);
    GameObject* cross = MakeWidget("Label", close, {0, 0}, {1, 1}, {0, 0});
    AddText(cross, "X", 64);
}

AdOverlay::~AdOverlay() {
    if (GameObject* root = mRoot.Get()) Object::Destroy(root);
}

void AdOverlay::SetSecondsLeft(int seconds) {
    Text* text = mCountdown.Get();
    if (!text) return;
    if (seconds > 0) {
        text->SetText((mRewarded ? "Reward in " : "Closes in ") + std::to_string(seconds));
    } else {
        text->SetText(mRewarded ? "Reward earned" : "");
    }
}
