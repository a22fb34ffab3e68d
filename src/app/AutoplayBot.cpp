#include "app/AutoplayBot.h"

#include <algorithm>

#include "ads/NetErrorPanel.h"
#include "board/CoinManager.h"
#include "board/CoinSpawner.h"
#include "economy/CoinCtrl.h"
#include "menus/ItemPanel.h"
#include "menus/MainMenu.h"
#include "menus/SuperShakePanel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/PointerEvent.h"
#include "platform/engine/Transform.h"
#include "platform/outside/AdOverlay.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/Text.h"
#include "ui/MessageBox.h"

namespace {

// A person aims a little inside the ends of the drop line.
constexpr float kBandEdgeMargin = 0.15f;

// Panels that open over the board by themselves, each closed with its "Panel/CloseBtn".
constexpr const char* kPanelsToClose[] = {"levelUpPanel",  "breakEggPanel",  "hitMousePanel",
                                          "ratingPanel",   "keyRewardPanel", "ldRecommendPanel",
                                          "buyCoinPanel",  "languagePanel",  "settingPanel"};

constexpr const char* kItemPanels[] = {"wallItemPanel", "shakeItemPanel"};

// The overlay's close button, and the countdown that tells when the advert is over.
constexpr const char* kAdvertClosePath = "Backdrop/Close";
constexpr const char* kAdvertCountdownPath = "Backdrop/Countdown";

bool Shown(const GameObject* object) {
    return object && object->activeInHierarchy();
}

bool Shown(const Button* button) {
    return button && button->gameObject()->activeInHierarchy();
}

bool Within(const GameObject* object, const GameObject* root) {
    for (const Transform* at = object ? object->transform() : nullptr; at; at = at->parent()) {
        if (at->gameObject() == root) return true;
    }
    return false;
}

// An advert offers its close button once its countdown has run out.
bool AdvertOver(const GameObject& overlay) {
    const Transform* countdown = overlay.transform()->Find(kAdvertCountdownPath);
    const Text* text = countdown ? countdown->gameObject()->GetComponent<Text>() : nullptr;
    if (!text) return true;
    const std::string& shown = text->text();
    return std::none_of(shown.begin(), shown.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

AutoplayBot::AutoplayBot(std::uint64_t seed)
    : mRandom(seed, 0x626f74ULL),
      mLuckyDraw(seed),
      mProduct([this](const Button* button) { return Press(button); }, seed),
      mScreens([this](const Button* button) { return Press(button); },
               [](bool hasFocus) {
                   if (Engine* engine = Engine::Current()) engine->SetFocus(hasFocus);
               },
               seed) {}

// Nothing else catches the pointer over the widget's middle: a person sees it and can press it. A
// panel the board opened over another covers it until it is answered.
bool AutoplayBot::InFront(const GameObject* widget) {
    if (!Shown(widget)) return false;
    const RectTransform* rect = widget->GetComponent<RectTransform>();
    const EventSystem* events = EventSystem::Find();
    if (!rect || !events) return true;
    const GameObject* hit = events->Raycast(rect->ScreenRect().center());
    return !hit || Within(hit, widget);
}

float AutoplayBot::Uniform(float low, float high) {
    const float unit = static_cast<float>(mRandom.Next() >> 8) / static_cast<float>(1u << 24);
    return low + (high - low) * unit;
}

double AutoplayBot::NextGap() {
    return Uniform(static_cast<float>(kMinTapGap), static_cast<float>(kMaxTapGap));
}

std::optional<Vector2> AutoplayBot::PickDropBandPoint() {
    CoinManager* board = CoinManager::sInstance;
    if (!board) return std::nullopt;
    CoinSpawner* spawner = board->coinSpawner.Get();
    Camera* camera = Camera::main();
    if (!spawner || !camera) return std::nullopt;

    const Transform* line = spawner->transform();
    const Vector3 origin = line->position();
    const float halfLength = std::max(line->lossyScale().z * 0.5f - kBandEdgeMargin, 0.0f);
    const Vector3 target{Uniform(origin.x - spawner->offsetWidth, origin.x), origin.y,
                         Uniform(origin.z - halfLength, origin.z + halfLength)};
    const Vector3 screen = camera->WorldToScreenPoint(target);
    if (screen.z <= 0.0f) return std::nullopt;
    return Vector2{screen.x, screen.y};
}

bool AutoplayBot::Press(const GameObject* widget) {
    if (!InFront(widget)) return false;
    const RectTransform* rect = widget->GetComponent<RectTransform>();
    if (!rect) return false;
    Input::Queue(PointerEvent{PointerEvent::Type::Click, rect->ScreenRect().center(), 0});
    ++mPresses;
    return true;
}

bool AutoplayBot::Press(const Button* button) {
    if (!Shown(button) || !button->interactable()) return false;
    return Press(button->gameObject());
}

bool AutoplayBot::ReadyToPress(const GameObject* panel, double now) {
    const int id = panel->instanceId();
    if (id != mSeenId) {
        // A panel the game opened over this one (a level-up) took presses of its own; a new reading
        // starts the count over.
        mSeenId = id;
        mSeenSince = now;
        mPresses = 0;
    }
    if (now - mSeenSince < kPanelReadSeconds) return false;
    // One press per reading: the next waits until the panel has answered it.
    mSeenSince = now;
    return true;
}

bool AutoplayBot::WatchAdvert(double now) {
    GameObject* overlay = GameObject::Find(AdOverlay::kObjectName);
    if (!overlay) return false;
    // Nothing is pressed while it plays: a tap on it would count as a tap on the advert.
    if (AdvertOver(*overlay) && ReadyToPress(overlay, now)) {
        const Transform* close = overlay->transform()->Find(kAdvertClosePath);
        if (close && Press(close->gameObject())) ++mAdvertsClosed;
    }
    return true;
}

bool AutoplayBot::UseItemPanel(double now) {
    MainMenu* hud = MainMenu::sInstance;
    if (!hud) return false;
    for (const char* name : kItemPanels) {
        if (!hud->IsPanelOpen(name)) continue;
        GameObject* object = hud->PanelObject(name);
        ItemPanel* panel = object ? object->GetComponent<ItemPanel>() : nullptr;
        if (!panel || !InFront(object)) continue;
        if (!ReadyToPress(object, now)) return true;
        // Free first, then an owned use, else an advert; an item still active is left for later.
        if (mPresses < kPressesBeforeClose) {
            for (const Button* use : {panel->freeBtn.Get(), panel->useBtn.Get(), panel->adBtn.Get()}) {
                if (Press(use)) {
                    ++mItemUses;
                    return true;
                }
            }
        }
        Press(panel->closeBtn.Get());
        return true;
    }
    return false;
}

bool AutoplayBot::TakeSuperShake(double now) {
    MainMenu* hud = MainMenu::sInstance;
    if (!hud || !hud->IsPanelOpen("superShakePanel")) return false;
    GameObject* object = hud->PanelObject("superShakePanel");
    SuperShakePanel* panel = object ? object->GetComponent<SuperShakePanel>() : nullptr;
    if (!panel || !InFront(object)) return false;
    if (!ReadyToPress(object, now)) return true;
    // Doubled by an advert about every other time; an advert that did not come leaves the plain reward.
    if (mPresses == 0 && Uniform(0.0f, 1.0f) < 0.5f && Press(panel->adBtn.Get())) {
        ++mItemUses;
        return true;
    }
    if (Press(panel->thanksBtn.Get()) || Press(panel->closeBtn.Get())) ++mItemUses;
    return true;
}

bool AutoplayBot::ClosePanelWhenRead(double now) {
    // Notices of the scene: no network for an advert, a message.
    if (NetErrorPanel* notice = NetErrorPanel::sInstance.Get(); notice && InFront(notice->mainObj.Get())) {
        if (ReadyToPress(notice->gameObject(), now)) Press(notice->closeBtn.Get());
        return true;
    }
    if (MessageBox* box = MessageBox::sInstance.Get(); box && InFront(box->mainObj.Get())) {
        if (ReadyToPress(box->gameObject(), now)) Press(box->closeBtn.Get());
        return true;
    }
    MainMenu* hud = MainMenu::sInstance;
    if (!hud) return false;
    for (const char* name : kPanelsToClose) {
        if (!hud->IsPanelOpen(name)) continue;
        GameObject* panel = hud->PanelObject(name);
        Transform* close = panel ? panel->transform()->Find("Panel/CloseBtn") : nullptr;
        if (!close || !Shown(close->gameObject()) || !InFront(panel)) continue;
        if (ReadyToPress(panel, now)) Press(close->gameObject());
        return true;
    }
    return false;
}

bool AutoplayBot::OpenItemPanelNowAndThen(double now) {
    if (mNextItem < 0.0) mNextItem = now + Uniform(static_cast<float>(kMinItemGap), static_cast<float>(kMaxItemGap));
    if (now < mNextItem) return false;
    MainMenu* hud = MainMenu::sInstance;
    if (!hud || hud->IsShowedPanel()) return false;
    mNextItem = now + Uniform(static_cast<float>(kMinItemGap), static_cast<float>(kMaxItemGap));
    // Either one, the other one the second time.
    const bool wall = mItemPanelsOpened == 1 ? !mLastItemWall : Uniform(0.0f, 1.0f) < 0.5f;
    if (!Press(wall ? hud->wallBtn.Get() : hud->shakeBtn.Get())) return false;
    mLastItemWall = wall;
    ++mItemPanelsOpened;
    return true;
}

bool AutoplayBot::Busy(double now) {
    if (mScreens.Away(now) || mScreens.JustArrived(now) || WatchAdvert(now) || mLuckyDraw.BeforeFrame(now))
        return true;
    if (mShop.HandlePanels(*this, now) || mSideGames.BeforeFrame(now) || UseItemPanel(now) ||
        TakeSuperShake(now) || mScreens.OnOwnPanel(now) || ClosePanelWhenRead(now) ||
        mProduct.BeforeFrame(now))
        return true;
    // Nothing over the board: the next panel is a new reading.
    mSeenId = 0;
    mPresses = 0;
    return mGuide.WhenIdle(now) || mSideGames.WhenIdle(now) || OpenItemPanelNowAndThen(now) ||
           mShop.OpenNowAndThen(*this, now) || mScreens.WhenIdle(now);
}

void AutoplayBot::BeforeFrame(double now) {
    mScreens.Track(now);
    const bool busy = Busy(now);
    mScreens.NoteBusy(now, busy);
    if (busy) return;
    if (mNextTap < 0.0) mNextTap = now + NextGap();
    if (now < mNextTap) return;
    // Out of coins a person waits for the free coins rather than tapping at nothing.
    CoinCtrl* wallet = CoinCtrl::sInstance;
    if (!wallet || wallet->curCoinAmount <= 0) return;
    const std::optional<Vector2> point = PickDropBandPoint();
    if (!point) return;
    mNextTap = now + (wallet->curCoinAmount <= kLastCoins
                          ? Uniform(static_cast<float>(kMinLastTapGap), static_cast<float>(kMaxLastTapGap))
                          : NextGap());
    Tap(*point);
}

void AutoplayBot::Tap(Vector2 point) {
    Input::Queue(PointerEvent{PointerEvent::Type::Click, point, 0});
    ++mTaps;
}
