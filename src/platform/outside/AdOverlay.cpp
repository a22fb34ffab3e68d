/*
 * Builds a screen-covering advert from ordinary widgets and updates it while it plays. The
 * constructor creates the tree under one root, wires the two callbacks to the buttons and keeps
 * handles to the few widgets needed later. The setters look their widget up again on each call and
 * do nothing when it is gone. When the advert ends is left to the caller, which learns of taps
 * through the callbacks.
 */
#include "platform/outside/AdOverlay.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/outside/OverlayWidgets.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

namespace {

using namespace OverlayWidgets;

// The house advert: a fruit game's poster, its pitch and a play button.
void BuildCard(GameObject* backdrop, const std::function<void()>& onAdvertTap) {
    GameObject* card = MakeCentred("Card", backdrop, {900, 1180}, {0, 20});
    Image* panel = card->AddComponent<Image>();
    panel->SetSprite("panel_purple");
    // Deep violet, so the yellow title and white pitch read on it.
    panel->color = Color{0.42f, 0.3f, 0.72f, 1.0f};
    // The card and its play button register the same callback as the backdrop, so whichever of
    // them receives the tap reports the same thing.
    card->AddComponent<Button>()->onClick.AddListener(onAdvertTap);

    AddImage(MakeCentred("Rays", card, {820, 820}, {0, 230}), "effect_rays", Color{1.0f, 0.85f, 0.4f, 0.55f});
    static constexpr const char* kFruit[] = {"fruit_1", "fruit_5", "fruit_9", "fruit_13", "fruit_17", "fruit_21"};
    for (int i = 0; i < 6; ++i) {
        // Two rows of three: i % 3 - 1 gives columns -1, 0 and 1, so i = 4 lands at x 0, y 120. At
        // 210 units a side, the pictures stay 30 apart across and 10 apart down.
        const float x = static_cast<float>(i % 3 - 1) * 240.0f;
        const float y = i < 3 ? 340.0f : 120.0f;
        AddImage(MakeCentred("Fruit", card, {210, 210}, {x, y}), kFruit[i]);
    }

    AddText(MakeCentred("Game", card, {820, 130}, {0, -90}), "Fruit Frenzy", 104, Color{1.0f, 0.86f, 0.25f, 1.0f});
    AddText(MakeCentred("Pitch", card, {800, 130}, {0, -215}), "Match juicy fruit, win big prizes!", 46);
    for (int i = 0; i < 5; ++i) {
        AddImage(MakeCentred("Star", card, {64, 64}, {-170.0f + 70.0f * static_cast<float>(i), -320}), "star_on");
    }
    AddText(MakeCentred("Rating", card, {200, 70}, {250, -320}), "4.8", 44, Color{1.0f, 0.95f, 0.8f, 1.0f});

    GameObject* play = MakeCentred("Play", card, {560, 160}, {0, -460});
    play->AddComponent<Image>()->SetSprite("button_green");
    play->AddComponent<Button>()->onClick.AddListener(onAdvertTap);
    AddText(MakeWidget("Label", play, {0, 0}, {1, 1}, {0, 0}, {0, 6}), "PLAY FREE", 64);
}

}  // namespace

AdOverlay::AdOverlay(bool rewarded, std::function<void()> onClose, std::function<void()> onAdvertTap)
    : mRewarded(rewarded) {
    // An advert stays up through a scene change, as the network's own screen would.
    GameObject* root = MakeRoot(kObjectName, kSortingOrder);
    // Without a root every handle stays empty, so the setters and the destructor do nothing and
    // the accessors give nullptr.
    if (!root) return;
    mRoot = Handle<GameObject>(root);

    // The backdrop fills the canvas and takes every tap that misses the close button, so nothing of the
    // game underneath reacts while the advert plays.
    GameObject* backdrop = MakeBackdrop(root, Color{0.04f, 0.05f, 0.11f, 0.97f});
    backdrop->AddComponent<Button>()->onClick.AddListener(onAdvertTap);

    BuildCard(backdrop, onAdvertTap);

    GameObject* badge = MakeWidget("Badge", backdrop, {0, 1}, {0, 1}, {rewarded ? 250.0f : 110.0f, 70}, {0, 0});
    // The x is 50 plus half the width (175 for 250, 105 for 110), which gives both badges the same
    // left margin around a centred pivot. Change it together with the width above.
    badge->GetComponent<RectTransform>()->anchoredPosition = {rewarded ? 175.0f : 105.0f, -90};
    AddImage(badge, "panel_dark", Color{1.0f, 1.0f, 1.0f, 0.9f});
    AddText(MakeWidget("Title", badge, {0, 0}, {1, 1}, {0, 0}), rewarded ? "Video ad" : "Ad", 40,
            Color{1.0f, 0.86f, 0.25f, 1.0f});

    GameObject* countdown = MakeWidget("Countdown", backdrop, {0.5f, 1}, {0.5f, 1}, {600, 100}, {0, -90});
    mCountdown = Handle<Text>(AddText(countdown, "", 52));

    GameObject* bar = MakeWidget("Progress", backdrop, {0.5f, 0}, {0.5f, 0}, {840, 48}, {0, 150});
    AddImage(bar, "progress_frame");
    // Anchors stretched over the bar make the size relative to it: -12 turns 840 by 48 into 828 by
    // 36, leaving the frame visible around the fill.
    Image* fill = AddImage(MakeWidget("Fill", bar, {0, 0}, {1, 1}, {-12, -12}), "progress_fill_yellow");
    fill->type = Image::Type::Filled;
    fill->fillMethod = ImageFill::Method::Horizontal;
    fill->fillAmount = 0.0f;
    mProgress = Handle<Image>(fill);

    GameObject* close = MakeWidget("Close", backdrop, {1, 1}, {1, 1}, {120, 120}, {-90, -90});
    close->AddComponent<Image>()->SetSprite("button_close");
    Button* button = close->AddComponent<Button>();
    // This is the only use of onClose, so it can be moved; onAdvertTap goes to several buttons and
    // must stay intact.
    button->onClick.AddListener(std::move(onClose));
    mClose = Handle<Button>(button);
}

AdOverlay::~AdOverlay() {
    if (GameObject* root = mRoot.Get()) Object::Destroy(root);
}

void AdOverlay::SetSecondsLeft(int seconds) {
    Text* text = mCountdown.Get();
    if (!text) return;
    // With 3 left a rewarded video reads "Reward in 3"; zero or less switches to the final text,
    // which is blank for other adverts.
    if (seconds > 0) {
        text->SetText((mRewarded ? "Reward in " : "Closes in ") + std::to_string(seconds));
    } else {
        text->SetText(mRewarded ? "Reward earned" : "");
    }
}

void AdOverlay::SetProgress(float fraction) {
    if (Image* fill = mProgress.Get()) fill->fillAmount = std::clamp(fraction, 0.0f, 1.0f);
}
