/*
 * Runs a four-state cycle for the shortcut: states 0 and 2 are hidden, 1 and 3 show one face.
 * Start loads the saved state, then a routine compares the clock with the deadline once a second
 * and saves the state with the seconds left. The timer and the taps both move the cycle through
 * NextState, which sets a new deadline and redraws. State and deadline are static, so instances
 * share them.
 */
#include "shop/ShopLeftBtn.h"

#include <cmath>

#include "economy/CoinCtrl.h"
#include "luckydraw/LuckyDrawCtrl.h"
#include "menus/MainMenu.h"
#include "platform/clock/TrustedClock.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PrefsStore.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/animation/AnimationPlayer.h"
#include "ui/AudioManager.h"

int ShopLeftBtn::btnState = 0;
DateTime ShopLeftBtn::nextStateTime;

namespace {
constexpr int kLuckyDrawSlot = 0;
constexpr int kChestSlot = 1;
}  // namespace

void ShopLeftBtn::Read(const ComponentData& data) {
    shopObj = data.GetObjectRef("shopObj");
    activityPartList = data.GetObjectRefs("activityPartList");
    mainAni = data.GetRef<AnimationPlayer>("mainAni");
}

void ShopLeftBtn::Start() {
    if (!mainAni) mainAni = GetComponent<AnimationPlayer>();
    if (AnimationPlayer* ani = mainAni.Get()) ani->SetEnabled(false);
    // The position in the list is the slot number, so the scene's order of faces decides which
    // activity a tap opens.
    for (int slot = 0; slot < static_cast<int>(activityPartList.size()); ++slot) {
        GameObject* face = activityPartList[slot].Get();
        if (Button* button = face ? face->GetComponent<Button>() : nullptr)
            button->onClick.AddListener([this, slot] { OnClickActivity(slot); });
    }
    InitState();
    StartRoutine(ITick());
}

// The store holds the seconds left, not a date, so time spent with the game closed does not count:
// with 25 saved, the next change comes 25 seconds after the start.
void ShopLeftBtn::InitState() {
    btnState = PrefsStore::GetInt(kStateKey, 0);
    if (btnState < 0 || btnState > 3) btnState = 0;
    int seconds = PrefsStore::GetInt(kSecondKey, kStateSeconds);
    // State 0 without saved seconds means no tick or change has been stored yet, so the longer
    // first spell applies.
    if (btnState == 0 && !PrefsStore::HasKey(kSecondKey)) seconds = kFirstStateSeconds;
    nextStateTime = TrustedClock::Now().AddSeconds(seconds);
    RefreshState();
}

Routine ShopLeftBtn::ITick() {
    while (true) {
        co_await WaitSeconds{1.0f};
        const DateTime now = TrustedClock::Now();
        // The change comes before the save, so a new state is stored with its own deadline and not
        // with the expired one.
        if (now > nextStateTime) NextState();
        PrefsStore::SetInt(kStateKey, btnState);
        PrefsStore::SetInt(kSecondKey, static_cast<int>(std::floor((nextStateTime - now).TotalSeconds())));
    }
}

void ShopLeftBtn::NextState() {
    btnState = (btnState + 1) % 4;
    nextStateTime = TrustedClock::Now().AddSeconds(kStateSeconds);
    PrefsStore::SetInt(kStateKey, btnState);
    PrefsStore::SetInt(kSecondKey, kStateSeconds);
    RefreshState();
}

void ShopLeftBtn::RefreshState() {
    if (btnState == 0 || btnState == 2)
        HideItems();
    else
        ShowActivityPart();
}

// Once gone from sight the shortcut can no longer be tapped either.
void ShopLeftBtn::HideItems() {
    if (!isShowBtn) return;
    isShowBtn = false;
    PlayAni("rightShopBtn_Disappear", [this] {
        // The button may have been shown again while the animation ran; its new face must then
        // stay on.
        if (isShowBtn) return;
        for (const Handle<GameObject>& face : activityPartList) {
            if (GameObject* object = face.Get()) object->SetActive(false);
        }
    });
}

void ShopLeftBtn::ShowActivityPart() {
    if (GameObject* shop = shopObj.Get()) shop->SetActive(false);
    const int slot = GetActivityID();
    for (const Handle<GameObject>& face : activityPartList) {
        if (GameObject* object = face.Get()) object->SetActive(false);
    }
    if (slot < 0) {
        // Nothing to offer: the shortcut spell ends at once and the button goes back to hidden.
        btnState = 3;
        // State 3 wraps to 0, which is hidden and asks for no slot, so the calls end there.
        NextState();
        return;
    }
    // SlotQualifies has already checked this index and handle.
    activityPartList[slot]->SetActive(true);
    isShowBtn = true;
    PlayAni("rightShopBtn_Appear", {});
}

// A slot without a face in the scene is never offered: the button would show nothing to tap.
bool ShopLeftBtn::SlotQualifies(int slot) const {
    if (slot >= static_cast<int>(activityPartList.size()) || !activityPartList[slot]) return false;
    // Activities are numbered two above their slots: slot 0 asks for activity 2.
    if (!CoinCtrl::IsUnlockActivity(slot + 2)) return false;
    if (slot == kChestSlot) return MainMenu::CanOpenAnyChest();
    if (slot == kLuckyDrawSlot) return LuckyDrawCtrl::sInstance && LuckyDrawCtrl::sInstance->GetRandomGameType() >= 0;
    return true;
}

// Tries the slots in turn from the saved one and stores the one after its choice, so the
// activities rotate. With 3 saved and only slot 0 playable, it tries 3, 4, 0 and stores 1. When
// none qualifies the saved slot stays as it was.
int ShopLeftBtn::GetActivityID() {
    const int first = PrefsStore::GetInt(kActivityKey, 0);
    for (int i = 0; i < kSlots; ++i) {
        // The second modulo brings a negative saved value into range: -1 gives slot 4.
        const int slot = ((first + i) % kSlots + kSlots) % kSlots;
        if (!SlotQualifies(slot)) continue;
        PrefsStore::SetInt(kActivityKey, (slot + 1) % kSlots);
        return slot;
    }
    return -1;
}

void ShopLeftBtn::OnClickActivity(int slot) {
    if (slot != kLuckyDrawSlot && slot != kChestSlot) return;
    AudioManager::NormalButtonClick();
    // Moves on before looking for the HUD, so the cycle advances even when there is none.
    NextState();
    MainMenu* hud = MainMenu::sInstance;
    if (!hud) return;
    if (slot == kLuckyDrawSlot)
        hud->OnOpenLDScene();
    else
        hud->OnOpenCollectKey();
}

// Without an animation player onEnd runs at once, so HideItems still switches the faces off.
void ShopLeftBtn::PlayAni(const char* state, std::function<void()> onEnd) {
    AnimationPlayer* ani = mainAni.Get();
    if (!ani) {
        if (onEnd) onEnd();
        return;
    }
    ani->SetEnabled(true);
    ani->Play(state, std::move(onEnd));
}
