/*
 * Keeps a single stored step number and switches the scene's overlays to match it. TryStartNewBie
 * picks the overlay at the board start, LateUpdate holds the tap hint back under open panels, and
 * FinishStep moves the number on. The step functions are static and rely on the store; they touch
 * overlays only through sInstance, which is set from Awake to OnDestroy. The overlay for the
 * special piece is brought up from outside, by MainMenu::UpdateActivityCoin.
 */
#include "menus/NewbieCtrl.h"

#include <string>

#include "menus/ActivityCoinBtn.h"
#include "menus/MainMenu.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PrefsStore.h"
#include "platform/widgets/Button.h"
#include "sidegames/PanelParts.h"
#include "sidegames/SideGameState.h"

NewbieCtrl* NewbieCtrl::sInstance = nullptr;

namespace {

constexpr const char* kNewbieStep = "newbie_step";
constexpr int kNoGuide = -1;
constexpr int kLastStep = 3;

}  // namespace

int NewbieCtrl::GetNewBieStep() {
    return SideGameState::ReadChecked(kNewbieStep, kNoGuide, kNoGuide, kLastStep);
}

void NewbieCtrl::ResetNewbieUser() {
    PrefsStore::SetInt(kNewbieStep, GetNewBieStep() == kNoGuide ? 0 : kNoGuide);
}

void NewbieCtrl::FinishStep(int n) {
    // Steps can only be finished in order, so repeated calls do nothing: with 2 stored, a further
    // FinishStep(1) returns here and only 3 is accepted.
    if (n != GetNewBieStep() + 1) return;
    PrefsStore::SetInt(kNewbieStep, n);
    NewbieCtrl* guide = sInstance;
    if (n == 3) {
        if (guide) {
            PanelParts::SetShown(guide->maskObj, false);
            PanelParts::SetShown(guide->activityCoinBtn, false);
        }
        return;
    }
    if (n == 1) {
        if (guide) guide->HideAll();
        // The 1 stored above lets this nested call pass its order check, so 2 is stored at once
        // and the recursion ends there.
        FinishStep(2);
    }
}

void NewbieCtrl::Read(const ComponentData& data) {
    maskObjFirst = data.GetObjectRef("maskObjFirst");
    maskObj = data.GetObjectRef("maskObj");
    maskObj2 = data.GetObjectRef("maskObj2");
    maskObj3 = data.GetObjectRef("maskObj3");
    newbieObj1 = data.GetObjectRef("newbieObj1");
    wallBtn = data.GetRef<Button>("wallBtn");
    activityCoinBtn = data.GetRef<ActivityCoinBtn>("activityCoinBtn");
}

void NewbieCtrl::Awake() {
    sInstance = this;
}

void NewbieCtrl::LateUpdate() {
    // Once the first step is done this must stay out of the way, or it would bring back the
    // overlays HideAll has just hidden.
    if (GetNewBieStep() != 0) return;
    const MainMenu* hud = MainMenu::sInstance;
    const bool covered = hud && hud->IsAnyPanelOpen();
    PanelParts::SetShown(maskObj2, !covered);
    PanelParts::SetShown(maskObjFirst, !covered);
}

void NewbieCtrl::OnDestroy() {
    // A newer guide may already have taken the pointer in its Awake; clearing it without the test
    // would cut that one off.
    if (sInstance == this) sInstance = nullptr;
}

void NewbieCtrl::HideAll() {
    for (const Handle<GameObject>* overlay : {&maskObjFirst, &maskObj, &maskObj2, &maskObj3, &newbieObj1})
        PanelParts::SetShown(*overlay, false);
    PanelParts::SetShown(wallBtn, false);
    PanelParts::SetShown(activityCoinBtn, false);
}

void NewbieCtrl::TryStartNewBie() {
    // Starts from a blank state, which is also the final one for steps -1, 2 and 3: they show
    // nothing at the board start.
    HideAll();
    const int step = GetNewBieStep();
    if (step == 0) ShowNewbie1();
    // A stored 1 lost the pass on to the next step; its overlay would cover the board with nothing to
    // press, so the guide goes straight on to waiting for the special piece.
    if (step == 1) FinishStep(2);
}

void NewbieCtrl::ShowNewbie1() {
    PanelParts::SetShown(maskObjFirst, true);
    PanelParts::SetShown(maskObj2, true);
    PanelParts::SetShown(newbieObj1, true);
    PanelParts::SetShown(maskObj, false);
    PanelParts::SetShown(maskObj3, false);
}

void NewbieCtrl::ShowNewBie2() {
    PanelParts::SetShown(maskObj, true);
    PanelParts::SetShown(wallBtn, true);
    PanelParts::SetShown(maskObj2, false);
    PanelParts::SetShown(maskObj3, false);
    PanelParts::SetShown(maskObjFirst, false);
}

void NewbieCtrl::ShowNewBie3() {
    // Runs again with each HUD refresh that still finds step 2, so it only sets states and
    // refreshes the button copy, and repeating it changes nothing else.
    PanelParts::SetShown(maskObj, true);
    if (ActivityCoinBtn* copy = activityCoinBtn.Get()) {
        copy->gameObject()->SetActive(true);
        copy->UpdateUI();
    }
    PanelParts::SetShown(maskObj3, false);
    PanelParts::SetShown(maskObjFirst, false);
}
