// The board's slot machine.
//
// A spin runs idle → spinning → showing → idle. Spin stores the result the HUD drew and starts the reels
// (or the wheel); reel 2, which travels longest, or the wheel reports the stop through CheckResult; one
// second of win show later the machine takes spins again and books the result with the wallet. Booking
// can start the next spin at once (a result that pays nothing lets the HUD spin again straight away), so
// the booking works on its own copy of the result id.
#include "board/NewSlotMachine.h"

#include <algorithm>
#include <cmath>

#include "board/CoinManager.h"
#include "board/NewColumn.h"
#include "board/NewZZPMachine.h"
#include "core/GameMain.h"
#include "economy/CoinCtrl.h"
#include "menus/MainMenu.h"
#include "platform/clock/Random.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/Debug.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/animation/AnimationPlayer.h"
#include "ui/AudioManager.h"

// Runs one spin at a time on a set of reels or a wheel, towards a result the caller has chosen.
// Two values guard it: canSpin turns away a second Spin, and mPhase tells CheckResult and OnEnable
// how far the current spin has come. Spin hands the result to the reels before DoSpin starts them,
// and the show and the booking then work from rewardID. Hiding the machine costs it its routines,
// so OnEnable picks the spin up again from mPhase. LayOut also fits the machine to the width
// measured from lowPosition.
NewSlotMachine* NewSlotMachine::instance = nullptr;

namespace {

constexpr const char* kIdleState = "slot machines_idle";
constexpr const char* kJackpotState = "slot machines_jackpot";
constexpr const char* kPrizeState = "slot machines_prize";
constexpr const char* kSpinSound = "slotMachine";
constexpr float kWinShowSeconds = 3.0f;
constexpr float kResultDelaySeconds = 1.0f;
constexpr int kJackpot = 2;
constexpr int kBarReward = 5;
constexpr int kFirstCoinsReward = 3;
constexpr int kLastCoinsReward = 8;

}  // namespace

void NewSlotMachine::Read(const ComponentData& data) {
    columns = data.GetRefs<NewColumn>("columns");
    itemSprs = data.GetStrings("itemSprs");
    slotID = data.GetInt("slotID", slotID);
    rewardItemEffect = data.GetObjectRefs("rewardItemEffect");
    lhjAni = data.GetRef<AnimationPlayer>("lhjAni");
    lowPosition = data.GetObjectRef("lowPosition");
    middleRedObj = data.GetObjectRef("middleRedObj");
    cam = data.GetObjectRef("cam");
    zzpMachine = data.GetRef<NewZZPMachine>("zzpMachine");
}

void NewSlotMachine::Awake() {
    instance = this;
}

void NewSlotMachine::Start() {
    LayOut();
}

void NewSlotMachine::OnEnable() {
    if (mPhase == Phase::Spinning) {
        // The reels or the wheel lost their routines while hidden: land where they were going.
        if (NewZZPMachine* wheel = zzpMachine.Get()) {
            if (wheel->IsSpin()) wheel->FinishNow();
        }
        for (const Handle<NewColumn>& column : columns) {
            if (NewColumn* reel = column.Get(); reel && reel->IsSpinning()) reel->FinishNow();
        }
        // FinishNow on the wheel does not report the stop, so it is reported here. CheckResult
        // moves mPhase to Showing and starts the show, so the next branch must stay an else:
        // running both would book the result twice.
        CheckResult();
    } else if (mPhase == Phase::Showing) {
        // While mPhase is Showing nothing has been booked yet, so the show can start over with its
        // full wait.
        StartRoutine(DelayShowGetReward(kResultDelaySeconds));
    }
}

void NewSlotMachine::OnDestroy() {
    // A newer machine may already have put itself here in Awake; its pointer must survive the end
    // of the older one.
    if (instance == this) instance = nullptr;
}

void NewSlotMachine::LayOut() {
    if (mLaidOut) return;
    // Spin can get here before Start does. The flag keeps a later Start from calling StartGame on
    // the reels, which would clear the strip of a running spin.
    mLaidOut = true;
    for (const Handle<NewColumn>& column : columns) {
        if (NewColumn* reel = column.Get()) reel->StartGame();
    }
    PlayNormailAni();
    AdaptSize();
}

// ---- Spin -------------------------------------------------------------------------------------------

void NewSlotMachine::Spin(int rid) {
    adState = -1;
    if (!canSpin) return;
    // Counted after the canSpin check, so a refused spin leaves no trace in the totals.
    ++mSpinsByResult[rid];
    LayOut();
    ResetReward(rid);
    DoSpin();
}

bool NewSlotMachine::IsSpin() const {
    return !canSpin;
}

void NewSlotMachine::ResetReward(int rid) {
    HideEffect();
    rewardID = rid;
    resultIconList = GetRewardIconList(rid);
    // Result lists hold three symbols; a column beyond the third gets no reset and no result here.
    const std::size_t reels = std::min(columns.size(), resultIconList.size());
    for (std::size_t i = 0; i < reels; ++i) {
        NewColumn* reel = columns[i].Get();
        if (!reel) continue;
        reel->ResetGame();
        reel->SetResult(resultIconList[i]);
    }
}

// Ids 1 to 9 map to symbols 0 to 8, so id 5 gives symbol 4. Id 10 is the no-win result and has no
// symbol, which is why 11 and 12 shift by two, to 9 and 10.
int NewSlotMachine::SymbolOfReward(int rid) {
    if (rid >= 1 && rid <= 9) return rid - 1;
    if (rid == 11) return 9;
    if (rid == 12) return 10;
    return -1;
}

std::vector<int> NewSlotMachine::GetRewardIconList(int rid) {
    const int symbol = SymbolOfReward(rid);
    if (symbol >= 0) return {symbol, symbol, symbol};
    std::vector<int> symbols(kReelSymbolCount);
    for (int i = 0; i < kReelSymbolCount; ++i)
        symbols[i] = i;
    // Cutting a shuffled list of distinct symbols to three means no two reels match, so a result
    // without a symbol can't show a line by chance.
    Random::Shuffle(symbols);
    symbols.resize(3);
    return symbols;
}

void NewSlotMachine::DoSpin() {
    canSpin = false;
    adState = -1;
    // Must be set before anything below can call CheckResult, which ignores a stop outside this
    // phase.
    mPhase = Phase::Spinning;
    if (NewZZPMachine* wheel = zzpMachine.Get()) {
        AudioManager::PlaySoundStatic(kSpinSound);
        wheel->SetResult(rewardID);
        wheel->DoSpin();
        return;
    }
    bool hasLastReel = false;
    for (const Handle<NewColumn>& column : columns) {
        if (NewColumn* reel = column.Get()) {
            reel->isReady = false;
            // This id has to match the reel whose SpinAnim calls CheckResult. At 0.1 s per row,
            // reels 0, 1 and 2 travel 16, 19 and 22 rows and stop after 1.6, 1.9 and 2.2 s.
            hasLastReel = hasLastReel || reel->id == 2;
        }
    }
    AudioManager::PlaySoundStatic(kSpinSound);
    for (const Handle<NewColumn>& column : columns) {
        if (NewColumn* reel = column.Get()) reel->Spin();
    }
    // Reel 2 reports the stop; a machine without it would never take another spin.
    if (!hasLastReel) {
        if (!mWarnedNoStopper) {
            Debug::LogError("NewSlotMachine '" + name() + "' has neither a wheel nor a reel with id 2");
            mWarnedNoStopper = true;
        }
        CheckResult();
    }
}

// ---- Result -----------------------------------------------------------------------------------------

void NewSlotMachine::CheckResult() {
    // Lets one stop through per spin; a second report would start another show and another
    // booking.
    if (mPhase != Phase::Spinning) return;
    mPhase = Phase::Showing;
    HideEffect();
    // While hidden the show waits for the machine to appear again (OnEnable).
    if (isActiveAndEnabled()) StartRoutine(DelayShowGetReward(kResultDelaySeconds));
}

Routine NewSlotMachine::DelayShowGetReward(float) {
    const int result = rewardID;
    ShowRewardEffect();
    co_await WaitSeconds{kResultDelaySeconds};

    // Both lines come before the wallet calls because those can start the next spin. Spin would
    // refuse while canSpin is false, and setting Idle afterwards would overwrite the new spin's
    // phase, so its stop would be ignored.
    canSpin = true;
    mPhase = Phase::Idle;
    CoinCtrl* wallet = CoinCtrl::sInstance;
    if (!wallet) co_return;
    wallet->ReduceLhjRatioK();
    wallet->RestLhjRatioK(result);
    wallet->GetLHJReward(result);
    wallet->AddRandomKeyType(result);
    if (result >= kFirstCoinsReward && result <= kLastCoinsReward)
        GameMain::Upload103("push_coins_reward", std::to_string(result), "", "");
    wallet->AddLHJPlayCountInLife();
    wallet->AddTodaySlotAmount();
    // Testing for equality ties the panel to the count of exactly 6, not to every spin after it.
    if (wallet->GetLHJPlayCountInLife() == kRatingSpin && MainMenu::sInstance)
        MainMenu::sInstance->ShowRatingPanel();
}

void NewSlotMachine::ShowRewardEffect() {
    PlaySound();
    if (rewardID == kNoWinReward) {
        PlayNormailAni();
    } else if (rewardID == kJackpot) {
        PlayJacketPotAni();
        if (CoinManager::sInstance) CoinManager::sInstance->ShowJacketPotAni();
    } else {
        PlayPrizeAni();
        if (rewardID == kBarReward && CoinManager::sInstance) CoinManager::sInstance->ShowBarAni();
    }
    // One win show at a time: a newer one restarts the way back to idle.
    CancelInvoke();
    // The show lasts 3 s but the machine is free after 1 s, so this can fire while the next spin
    // is already running.
    Invoke([this] { PlayNormailAni(); }, kWinShowSeconds);
}

void NewSlotMachine::PlaySound() {
    AudioManager::PlayOtherSoundStatic("reward_" + std::to_string(rewardID));
}

void NewSlotMachine::PlayNormailAni() {
    PlayState(kIdleState);
}
void NewSlotMachine::PlayJacketPotAni() {
    PlayState(kJackpotState);
}
void NewSlotMachine::PlayPrizeAni() {
    PlayState(kPrizeState);
}

void NewSlotMachine::PlayState(const char* state) {
    if (AnimationPlayer* player = lhjAni.Get()) player->Play(state);
}

void NewSlotMachine::HideEffect() {
    for (const Handle<GameObject>& effect : rewardItemEffect) {
        if (GameObject* object = effect.Get()) object->SetActive(false);
    }
}

// An index out of range gives an empty name, so callers need no check of their own. A wheel asks
// for pictures up to 16, which takes 17 entries in itemSprs.
std::string NewSlotMachine::SymbolSprite(int index) const {
    if (index < 0 || index >= static_cast<int>(itemSprs.size())) return {};
    return itemSprs[index];
}

// ---- Layout -----------------------------------------------------------------------------------------

bool NewSlotMachine::ReferenceWidth(float& width) const {
    GameObject* reference = lowPosition.Get();
    if (!reference) return false;
    Vector2 canvasPoint;
    if (auto* widget = reference->GetComponent<RectTransform>()) {
        canvasPoint = widget->CanvasMatrix().Apply({0.0f, 0.0f});
    } else {
        // A point of the board: seen through the camera, onto the machine's canvas.
        Camera* camera = cam ? cam->GetComponent<Camera>() : Camera::main();
        auto* own = GetComponent<RectTransform>();
        Canvas* canvas = own ? own->canvas() : nullptr;
        if (!camera || !canvas) return false;
        const Vector3 screen = camera->WorldToScreenPoint(reference->transform()->position());
        canvasPoint = canvas->ScreenToCanvas({screen.x, screen.y});
    }
    Rect parentRect;
    Affine2 parentToCanvas;
    // The point is taken from the canvas into the parent's frame, so the scale AdaptSize puts on
    // the machine does not enter the conversion. A frame that can't be inverted gives no width.
    RectTransform::FrameOf(transform()->parent(), parentRect, parentToCanvas);
    Affine2 canvasToParent;
    if (!parentToCanvas.Invert(canvasToParent)) return false;
    // Doubling the distance from the centre treats the layout as symmetric: a point at x = -300
    // with the centre at 0 gives 600.
    width = 2.0f * std::fabs(canvasToParent.Apply(canvasPoint).x - parentRect.center().x);
    return true;
}

void NewSlotMachine::AdaptSize() {
    float w = 0.0f;
    GameObject* bar = middleRedObj.Get();
    // Every variant needs both the bar and a width; without them the scene's own sizes stay.
    if (!bar || !ReferenceWidth(w)) return;
    auto setBarWidth = [bar](float width) {
        if (auto* rect = bar->GetComponent<RectTransform>()) rect->SetSize({width, rect->rect().height});
    };
    auto setScale = [this](float scale) { transform()->SetLocalScale({scale, scale, 1.0f}); };
    // The variants use fixed limits, and ids 3 and above 7 change nothing. For id 1, w = 700 gives
    // a bar of about 444, while w = 600 would give 381 and is held at 404.
    if (slotID == 1) {
        setBarWidth(std::clamp(w / 1.5768f, 404.0f, 500.0f));
    } else if (slotID == 2) {
        setBarWidth(std::clamp(w, 600.0f, 700.0f));
    } else if (slotID <= 0) {
        setBarWidth(w);
    } else if (slotID == 4) {
        setScale(std::clamp(w / 571.0f, 0.8f, 1.2f));
    } else if (slotID >= 5 && slotID <= 7) {
        // The extra 1.2 is applied after the clamp, so the scale runs from 0.96 to 1.44, with 1.2
        // at w = 658.
        setScale(std::clamp(w / 658.0f, 0.8f, 1.2f) * 1.2f);
    }
}
