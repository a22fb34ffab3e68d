/*
 * Runs the slot page from the button press to the payout. The result is read from LuckyDrawCtrl
 * and handed to the reels before they turn, so the spin just plays out a settled prize. Spin
 * decides whether an advert comes first, DoSpin passes or postpones the start, RunSpin takes the
 * play and starts the reels, and CheckResult leads to the highlights, the prize panel and a fresh
 * ResetGame. canSpin blocks a second spin meanwhile, and the stored owed flag lets an interrupted
 * one be replayed.
 */
#include "luckydraw/SlotMachine.h"

#include <fmt/format.h>

#include "ads/AdCtrl.h"
#include "core/GameMain.h"
#include "luckydraw/CLHJItem.h"
#include "luckydraw/Column.h"
#include "luckydraw/KeyDef.h"
#include "luckydraw/LDDataCtrl.h"
#include "luckydraw/LDSoundCtrl.h"
#include "luckydraw/LuckyDrawCtrl.h"
#include "luckydraw/LuckyDrawMenu.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/animation/AnimationPlayer.h"
#include "ui/AudioManager.h"
#include "ui/LanguageCtrl.h"
#include "ui/TextKeys.h"

SlotMachine* SlotMachine::instance = nullptr;

namespace {

void Show(const Handle<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get()) o->SetActive(shown);
}

// Creates the shared state on first use. Callers use the result without a null check, so Init has
// to leave sInstance set.
LuckyDrawCtrl* State() {
    if (!LuckyDrawCtrl::sInstance) LuckyDrawCtrl::Init(false);
    return LuckyDrawCtrl::sInstance;
}

// A button the scene does not supply is skipped. The click sound comes before the action.
void Wire(const Handle<Button>& button, std::function<void()> action) {
    if (Button* b = button.Get()) {
        b->onClick.AddListener([action = std::move(action)] {
            AudioManager::NormalButtonClick();
            action();
        });
    }
}

}  // namespace

void SlotMachine::Read(const ComponentData& data) {
    columns = data.GetRefs<Column>("columns");
    itemSprs = data.GetStrings("itemSprs");
    rewardItemEffect = data.GetObjectRefs("rewardItemEffect");
    machineAni = data.GetRef<AnimationPlayer>("machineAni");
    startBtn = data.GetRef<Button>("startBtn");
    caption.Read(data);
    helpBtn = data.GetRef<Button>("helpBtn");
    closeHelpBtn = data.GetRef<Button>("closeHelpBtn");
    descriptionObject = data.GetObjectRef("descriptionObject");
}

void SlotMachine::Awake() {
    instance = this;
    if (AnimationPlayer* ani = machineAni.Get()) ani->Stop();
    Wire(startBtn, [this] { Spin(); });
    Wire(helpBtn, [this] { ShowHelpInfo(); });
    Wire(closeHelpBtn, [this] { CloseHelpInfo(); });
    Show(descriptionObject, false);
}

void SlotMachine::OnDestroy() {
    // A page created later may have taken over instance already; its pointer must survive the end
    // of this one.
    if (instance == this) instance = nullptr;
}

void SlotMachine::ResetGame() {
    if (AnimationPlayer* ani = machineAni.Get()) ani->Stop();
    LuckyDrawCtrl* state = State();
    const int rest = state->GetLHJGameCount();
    const bool owed = LuckyDrawCtrl::IsSpinOwed(KeyDef::LHJ_SPIN_OWED);
    // Show's result decides whether the countdown to the next plays runs. An owed spin is passed
    // as needing no advert, as its play was already taken.
    if (caption.Show(rest, kMaxPlays, owed, !owed && state->IsLHJWatchAd(rest)))
        StartNextTimer();
    else
        ClearNextTimer();
    ResetReward();
    if (!canSpin) return;
    // The advert ended while the page was inactive, and DoSpin left the spin for this moment. With
    // adState at 1 rather than 0, DoSpin does not postpone it again.
    if (adState == 1) {
        DoSpin();
    } else if (owed && rewardID >= 0 && isActiveAndEnabled()) {
        // The game closed while the reels turned: the result drawn then is shown now.
        RunSpin();
    }
}

// Reads the pending prize and gives each reel the symbol it has to stop on. ResetGame on the
// column comes before SetResult, and the loop ends with the shorter of the two lists.
void SlotMachine::ResetReward() {
    HideEffect();
    rewardID = State()->GetLHJRewardID();
    resultIconList = CLHJItem::GetRewardIconList(rewardID);
    for (size_t i = 0; i < columns.size() && i < resultIconList.size(); ++i) {
        if (Column* column = columns[i].Get()) {
            column->ResetGame();
            column->SetResult(resultIconList[i]);
        }
    }
}

void SlotMachine::Spin() {
    // A new press drops whatever an earlier advert left waiting.
    adState = -1;
    if (!canSpin || rewardID < 0) return;
    LuckyDrawCtrl* state = State();
    const int rest = state->GetLHJGameCount();
    const bool owed = LuckyDrawCtrl::IsSpinOwed(KeyDef::LHJ_SPIN_OWED);
    // An owed spin passes even with no plays left, because its play was taken when it first
    // started.
    if (rest <= 0 && !owed) return;
    if (owed || !state->IsLHJWatchAd(rest)) {
        DoSpin();
        return;
    }
    // Set before the advert is requested, since DoSpin looks for 0 to tell that it was reached by
    // way of an advert.
    adState = 0;
    if (!AdCtrl::instance) return;
    // The page can be gone by the time the advert ends, so the callback holds a handle and looks
    // the page up again.
    AdCtrl::instance->ShowLuckyDrawAds([handle = Handle<SlotMachine>(this)] {
        GameMain::Upload103("lhj_video", "", "", "");
        if (SlotMachine* self = handle.Get()) self->DoSpin();
    });
}

// adState is -1 with no advert pending, 0 once one is asked for, and 1 when it ended with the page
// inactive. In that last case the spin waits for the next ResetGame.
void SlotMachine::DoSpin() {
    if (!canSpin) return;
    if (!isActiveAndEnabled() && adState == 0) {
        adState = 1;
        return;
    }
    adState = -1;
    RunSpin();
}

void SlotMachine::RunSpin() {
    if (rewardID < 0) return;
    GameMain::Upload103("lhj_play", "", "", "");
    if (AnimationPlayer* ani = machineAni.Get(); ani && ani->HasState("Machine")) ani->Play("Machine");
    canSpin = false;
    // The lever answers at once: its sound, and the button greyed until the reels have paid.
    if (Button* start = startBtn.Get()) start->SetInteractable(false);
    if (LuckyDrawMenu* menu = LuckyDrawMenu::sInstance) menu->RefreshButtons();
    if (LDSoundCtrl* sound = LDSoundCtrl::sInstance) sound->StartSlot();
    // The play is taken and owed in the same frame, which the store commits as one.
    if (!LuckyDrawCtrl::IsSpinOwed(KeyDef::LHJ_SPIN_OWED)) {
        // Skipped for an owed spin, so a replay costs nothing. If a new spin takes the count from
        // 12 to 11, the caption reads 11/20, and replaying that spin later leaves it at 11.
        State()->UseLHJGameCount();
        LuckyDrawCtrl::SetSpinOwed(KeyDef::LHJ_SPIN_OWED, true);
        // The caption counts the play as it starts.
        if (Text* count = caption.useCountText.Get())
            count->SetText(fmt::format("{}/{}", State()->GetLHJGameCount(), kMaxPlays));
    }
    // The ready flags are lowered in a pass of their own, so no reel starts while another still
    // carries the flag from the spin before.
    for (const Handle<Column>& handle : columns) {
        if (Column* column = handle.Get()) column->isReady = false;
    }
    for (const Handle<Column>& handle : columns) {
        if (Column* column = handle.Get()) column->Spin();
    }
}

void SlotMachine::CheckResult() {
    StartRoutine(DelayShowGetReward());
}

Routine SlotMachine::DelayShowGetReward() {
    // The last reel calls from inside its own routine, which the reset at the end would stop.
    co_await NextFrame{};
    HideEffect();
    if (LDSoundCtrl* sound = LDSoundCtrl::sInstance) {
        if (rewardID == LuckyDrawCtrl::FirstLHJRewardID)
            sound->JacketPot();
        else
            sound->UnJacketPot();
    }
    // An index past the end of the list yields an empty handle, which Show ignores, so a scene
    // with fewer highlights still works.
    const auto light = [this](size_t index) { Show(index < rewardItemEffect.size() ? rewardItemEffect[index] : Handle<GameObject>{}, true); };
    const std::vector<int>& r = resultIconList;
    // Three equal symbols light effects 0, 2 and 4 in turn, taking 0.9 seconds in total. Three
    // different symbols match neither branch and go on without a wait.
    if (r.size() == 3 && r[0] == r[1] && r[1] == r[2]) {
        light(0);
        co_await WaitSeconds{0.2f};
        light(2);
        co_await WaitSeconds{0.2f};
        light(4);
        co_await WaitSeconds{0.5f};
    } else if (r.size() == 3 && (r[0] == r[1] || r[1] == r[2] || r[0] == r[2])) {
        // For a pair, reel i lights effect 2i + 1. Symbols 4, 7, 4 match on reels 0 and 2, so
        // effects 1 and 5 light up.
        if (r[0] == r[1]) {
            light(1);
            light(3);
        } else if (r[1] == r[2]) {
            light(3);
            light(5);
        } else {
            light(1);
            light(5);
        }
        co_await WaitSeconds{1.0f};
    }
    // Has to be true before the ResetGame below, which otherwise returns before it can start a
    // waiting spin.
    canSpin = true;
    if (Button* start = startBtn.Get()) start->SetInteractable(true);
    if (LuckyDrawMenu* menu = LuckyDrawMenu::sInstance) menu->RefreshButtons();
    // Paid, cleared and no longer owed in one frame.
    LuckyDrawCtrl::SetSpinOwed(KeyDef::LHJ_SPIN_OWED, false);
    // The panel needs the current rewardID, which ResetGame replaces. The owed flag and the stored
    // prize are also cleared before ResetGame, or it would take this finished spin for an
    // interrupted one and run it again.
    if (LuckyDrawMenu* menu = LuckyDrawMenu::sInstance) menu->ShowGetRewardPanel(rewardID);
    State()->ClearLHJRewardID();
    ++spinsDone;
    ResetGame();
}

void SlotMachine::HideEffect() {
    for (const Handle<GameObject>& effect : rewardItemEffect)
        Show(effect, false);
}

void SlotMachine::ShowHelpInfo() {
    Show(descriptionObject, true);
}

void SlotMachine::CloseHelpInfo() {
    Show(descriptionObject, false);
}

// Stops an earlier countdown first, so that two never run side by side. An inactive page starts
// none.
void SlotMachine::StartNextTimer() {
    ClearNextTimer();
    if (isActiveAndEnabled()) nextTimeTimer = StartRoutine(INextTime());
}

void SlotMachine::ClearNextTimer() {
    if (nextTimeTimer) StopRoutine(nextTimeTimer);
    nextTimeTimer = {};
}

Routine SlotMachine::INextTime() {
    return LDPlayCaption::INextTime(
        caption.nextTimeText, TextKeys::kLuckyDrawNextTime, [] { return State()->GetLHJGameCount() > 0; },
        [this] {
            // The handle is dropped first because ResetGame calls ClearNextTimer, which would
            // otherwise stop the routine this callback is running in.
            nextTimeTimer = {};
            ResetGame();
        });
}
