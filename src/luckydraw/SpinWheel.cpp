/*
 * Builds the prize wheel and turns it to a prize settled beforehand. Awake lays out the segments
 * and deals faces to them; ResetGame then reads the pending prize and picks a segment showing its
 * face. A press goes through Spin, perhaps an advert, and DoSpin to RunSpin, which takes the play
 * and works out the final angle for the SpinTheWheel routine. When the wheel rests, that routine
 * shows the effect, opens the prize panel and calls ResetGame for the next round. The spinning
 * flag keeps a second spin out, and the stored owed flag marks one that was started but not yet
 * shown.
 */
#include "luckydraw/SpinWheel.h"

#include <fmt/format.h>

#include <cmath>
#include <iterator>

#include "ads/AdCtrl.h"
#include "core/GameMain.h"
#include "luckydraw/CZZPItem.h"
#include "luckydraw/KeyDef.h"
#include "luckydraw/LDDataCtrl.h"
#include "luckydraw/LDSoundCtrl.h"
#include "luckydraw/LuckyDrawCtrl.h"
#include "luckydraw/LuckyDrawMenu.h"
#include "luckydraw/LDRandom.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/animation/Easing.h"
#include "ui/AudioManager.h"
#include "ui/LanguageCtrl.h"
#include "ui/TextKeys.h"

namespace {

// The wheel slows down along one of these, chosen per spin.
constexpr Easing::Type kCurves[] = {Easing::Type::OutCubic, Easing::Type::OutQuad, Easing::Type::InOutSine};

void Show(const Handle<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get()) o->SetActive(shown);
}

// A face's amount, short enough to sit on its segment: $0.1, 800, 1.5K, 10K.
std::string FaceLabel(const CZZPItem& face) {
    // Cash is tested first, so large cash amounts keep the dollar form and are not shortened to K.
    if (face.type == CZZPItem::kCashType) return fmt::format("${}", face.value);
    if (face.value >= 1000.0f) return fmt::format("{}K", face.value / 1000.0f);
    return fmt::format("{}", face.value);
}

// Creates the shared state on first use; callers rely on getting a non-null pointer back.
LuckyDrawCtrl* State() {
    if (!LuckyDrawCtrl::sInstance) LuckyDrawCtrl::Init(false);
    return LuckyDrawCtrl::sInstance;
}

}  // namespace

void SpinWheel::Read(const ComponentData& data) {
    wheel = data.GetRef<RectTransform>("wheel");
    segmentTemplate = data.GetObjectRef("segmentTemplate");
    cashIcon = data.GetString("cashIcon", cashIcon);
    coinIcon = data.GetString("coinIcon", coinIcon);
    segmentRadius = data.GetFloat("segmentRadius", segmentRadius);
    startBtn = data.GetRef<Button>("startBtn");
    caption.Read(data);
    smallEffect = data.GetObjectRef("smallEffect");
    bigEffect = data.GetObjectRef("bigEffect");
    winPopup = data.GetObjectRef("winPopup");
}

void SpinWheel::Awake() {
    spinning = false;
    // 360 / 20 gives 18 degrees. It is needed before OnInitGame, which places the segments by it.
    anglePerItem = 360.0f / itemMaxAmount;
    if (Button* start = startBtn.Get()) {
        start->onClick.AddListener([this] {
            AudioManager::NormalButtonClick();
            Spin();
        });
    }
    // The segments must exist before ResetRewardItem can put icons and amounts on them.
    OnInitGame();
    ResetRewardItem();
}

void SpinWheel::OnInitGame() {
    GameObject* templ = segmentTemplate.Get();
    if (!templ) return;
    templ->SetActive(false);
    // Counts from the segments already there, so a second call adds none to a full wheel. The
    // index of a segment in rewardItemList also fixes its angle.
    while (static_cast<int>(rewardItemList.size()) < itemMaxAmount) {
        const int i = static_cast<int>(rewardItemList.size());
        GameObject* segment = Object::Instantiate(*templ, templ->transform()->parent());
        if (!segment) return;
        const float a = anglePerItem * static_cast<float>(i);
        const float radians = a * 3.14159265f / 180.0f;
        if (RectTransform* rect = segment->GetComponent<RectTransform>()) {
            // The sign of segmentRadius chooses the side segment 0 starts on. With -676, segment 0
            // lands at (0, 676), and segment 5, at 90 degrees, lands at (-676, 0).
            rect->anchoredPosition = {std::sin(radians) * segmentRadius, -std::cos(radians) * segmentRadius};
            rect->SetRotation(a);
            rect->SetLocalScale({1.0f, 1.0f});
        }
        segment->SetActive(true);
        rewardItemList.emplace_back(segment);
    }
    KeepLabelsLevel();
}

// Text runs along its widget's baseline; the amounts turn against the wheel so they always read level.
void SpinWheel::KeepLabelsLevel() {
    const float wheelAngle = WheelAngle();
    for (size_t i = 0; i < rewardItemList.size(); ++i) {
        GameObject* segment = rewardItemList[i].Get();
        GameObject* value = segment ? segment->FindChild("Value") : nullptr;
        RectTransform* rect = value ? value->GetComponent<RectTransform>() : nullptr;
        // Cancels the turn of both the segment and the wheel. Segment 5 stands at 90 degrees; with
        // the wheel at 30 its label gets -120, and the three add up to zero.
        if (rect) rect->SetRotation(-(anglePerItem * static_cast<float>(i) + wheelAngle));
    }
}

// faceRewardList[i] is the index in ZZPItemList of the face on segment i. ResetReward searches the
// same list, so dealing the faces again calls for another ResetReward, or resultIndex may point at
// a different face.
void SpinWheel::ResetRewardItem() {
    faceRewardList = CZZPItem::GetRandomList();
    const std::vector<CZZPItem>& faces = CZZPItem::ZZPItemList();
    for (size_t i = 0; i < rewardItemList.size() && i < faceRewardList.size(); ++i) {
        GameObject* segment = rewardItemList[i].Get();
        if (!segment) continue;
        const CZZPItem& face = faces[static_cast<size_t>(faceRewardList[i])];
        if (GameObject* icon = segment->FindChild("Icon")) {
            if (Image* image = icon->GetComponent<Image>())
                image->SetSprite(face.type == CZZPItem::kCashType ? cashIcon : coinIcon);
        }
        if (GameObject* value = segment->FindChild("Value")) {
            if (Text* text = value->GetComponent<Text>()) text->SetText(FaceLabel(face));
        }
    }
}

void SpinWheel::ResetGame() {
    LuckyDrawCtrl* state = State();
    const int rest = state->GetZZPGameCount();
    const bool owed = LuckyDrawCtrl::IsSpinOwed(KeyDef::ZZP_SPIN_OWED);
    if (caption.Show(rest, kMaxPlays, owed, !owed && state->IsZZPWatchAd(rest)))
        StartNextTimer();
    else
        ClearNextTimer();
    // Runs during a spin too. The turning wheel is not affected, as RunSpin has already worked out
    // its target angle.
    ResetReward();
    if (spinning) return;
    // An advert that ended while the page was inactive left its spin here; DoSpin accepts it now
    // because adState is no longer 0.
    if (adState == 1) {
        DoSpin();
    } else if (owed && rewardID >= 0 && isActiveAndEnabled()) {
        // The game closed while the wheel turned: the prize drawn then is shown now.
        RunSpin();
    }
}

void SpinWheel::ResetReward() {
    rewardID = State()->GetZZPRewardID();
    const int face = CZZPItem::GetRewardFaceID(rewardID);
    std::vector<int> matches;
    for (size_t i = 0; i < faceRewardList.size(); ++i) {
        if (faceRewardList[i] == face) matches.push_back(static_cast<int>(i));
    }
    // Several segments can show the same face, and one of them is drawn at random. If segments 3,
    // 9 and 14 match, the draw is among positions 0 to 2 of matches. The prize itself comes from
    // rewardID; the segment just decides where the wheel stops.
    resultIndex = matches.empty() ? LDRandom::Range(0, itemMaxAmount)
                                  : matches[static_cast<size_t>(LDRandom::Range(0, static_cast<int>(matches.size())))];
    Show(smallEffect, false);
    Show(bigEffect, false);
}

void SpinWheel::Spin() {
    if (spinning) return;
    adState = -1;
    LuckyDrawCtrl* state = State();
    const int rest = state->GetZZPGameCount();
    const bool owed = LuckyDrawCtrl::IsSpinOwed(KeyDef::ZZP_SPIN_OWED);
    // No pending prize means nothing to turn to. An owed spin is let through with no plays left,
    // since its play has been taken already, and it skips the advert below for the same reason.
    if (rewardID < 0 || (rest <= 0 && !owed)) return;
    if (owed || !state->IsZZPWatchAd(rest)) {
        DoSpin();
        return;
    }
    // Must be 0 before the advert is requested: DoSpin reads it to know that a spin on an inactive
    // page has to be kept for later.
    adState = 0;
    if (!AdCtrl::instance) return;
    // Holds a handle instead of this, as the page may be destroyed while the advert plays.
    AdCtrl::instance->ShowLuckyDrawAds([handle = Handle<SpinWheel>(this)] {
        GameMain::Upload103("zzp_video", "", "", "");
        if (SpinWheel* self = handle.Get()) self->DoSpin();
    });
}

// Starts the spin at once on an active page. If an advert ended with the page inactive, it stores
// 1 in adState and leaves the start to ResetGame.
void SpinWheel::DoSpin() {
    if (spinning) return;
    if (!isActiveAndEnabled() && adState == 0) {
        adState = 1;
        return;
    }
    adState = -1;
    RunSpin();
}

void SpinWheel::RunSpin() {
    if (rewardID < 0) return;
    GameMain::Upload103("zzp_play", "", "", "");
    itemNumber = resultIndex;
    // The play is taken and owed in the same frame, which the store commits as one.
    if (!LuckyDrawCtrl::IsSpinOwed(KeyDef::ZZP_SPIN_OWED)) {
        // An owed spin skips this block, so showing it again takes no second play.
        State()->UseZZPGameCount();
        LuckyDrawCtrl::SetSpinOwed(KeyDef::ZZP_SPIN_OWED, true);
        // The caption counts the play as it starts.
        if (Text* count = caption.useCountText.Get())
            count->SetText(fmt::format("{}/{}", State()->GetZZPGameCount(), kMaxPlays));
    }
    const int turns = LDRandom::RangeInclusive(3, 4);
    // Segment n sits at n times 18 degrees, so the wheel stops that much short of a full turn to
    // bring it to where segment 0 rests. Three turns and segment 5 give 1080 + 360 - 90 = 1350,
    // which is 270 within a turn, and 270 + 90 closes the circle.
    const float target = 360.0f * static_cast<float>(turns) + 360.0f - anglePerItem * static_cast<float>(itemNumber);
    const float duration = static_cast<float>(LDRandom::RangeInclusive(4, 5));
    // Set before the routine starts, so another press or a ResetGame in between cannot begin a
    // second spin.
    spinning = true;
    // The button answers at once: greyed until the prize is shown (the start sound comes with the spin).
    if (Button* start = startBtn.Get()) start->SetInteractable(false);
    if (LuckyDrawMenu* menu = LuckyDrawMenu::sInstance) menu->RefreshButtons();
    StartRoutine(SpinTheWheel(duration, target));
}

float SpinWheel::WheelAngle() const {
    const RectTransform* rect = wheel.Get();
    return rect ? rect->rotation() : 0.0f;
}

Routine SpinWheel::SpinTheWheel(float time, float maxAngle) {
    if (LDSoundCtrl* sound = LDSoundCtrl::sInstance) sound->SpinStart();
    spinning = true;
    // Start from the wheel's resting angle within one turn, so the travel is always several turns.
    float start = std::fmod(WheelAngle(), 360.0f);
    // fmod keeps the sign of its argument: -30 stays -30 and becomes 330 here. With start below
    // 360 and the smallest target at 1098, the wheel travels more than two turns.
    if (start < 0.0f) start += 360.0f;
    const float travel = maxAngle - start;
    const Easing::Type curve = kCurves[LDRandom::Range(0, static_cast<int>(std::size(kCurves)))];
    co_await WaitSeconds{0.3f};
    if (LDSoundCtrl* sound = LDSoundCtrl::sInstance) sound->Spin();
    float elapsed = 0.0f;
    while (elapsed < time) {
        // The angle is worked out afresh from the elapsed share of the time, not added up per
        // frame, so uneven frames do not shift the stopping point.
        if (RectTransform* rect = wheel.Get()) rect->SetRotation(start + travel * Easing::Apply(curve, elapsed / time));
        KeepLabelsLevel();
        co_await NextFrame{};
        elapsed += Time::deltaTime();
    }
    // The last step inside the loop falls short of the full time; this puts the wheel exactly on
    // the target.
    if (RectTransform* rect = wheel.Get()) rect->SetRotation(start + travel);
    KeepLabelsLevel();
    if (LDSoundCtrl* sound = LDSoundCtrl::sInstance) sound->SpinStop();
    // ShowRewardEffect switches the effect on straight away and returns how long to leave it
    // showing.
    co_await WaitSeconds{ShowRewardEffect()};
    // Cleared ahead of ResetGame, which starts no spin while it is set. The owed flag goes before
    // ResetGame as well, or the finished spin would be run again.
    spinning = false;
    if (Button* start = startBtn.Get()) start->SetInteractable(true);
    if (LuckyDrawMenu* menu = LuckyDrawMenu::sInstance) menu->RefreshButtons();
    // Paid, cleared and no longer owed in one frame.
    LuckyDrawCtrl::SetSpinOwed(KeyDef::ZZP_SPIN_OWED, false);
    State()->ClearZZPRewardID();
    // The member rewardID still holds this prize after the stored one is cleared. ResetGame reads
    // the next one into it, so the panel has to open first.
    PopGetReward();
    ++spinsDone;
    ResetGame();
}

// Prizes 31 and 32 get the big effect, the jackpot sound and 3 seconds; other prizes get the small
// effect and 1 second.
float SpinWheel::ShowRewardEffect() {
    LDSoundCtrl* sound = LDSoundCtrl::sInstance;
    if (rewardID == 31 || rewardID == 32) {
        Show(bigEffect, true);
        if (sound) sound->JacketPot();
        return 3.0f;
    }
    Show(smallEffect, true);
    if (sound) sound->UnJacketPot();
    return 1.0f;
}

void SpinWheel::PopGetReward() {
    if (LuckyDrawMenu* menu = LuckyDrawMenu::sInstance) menu->ShowGetRewardPanel(rewardID);
}

// Replaces a running countdown instead of adding a second one, and starts none while the page is
// inactive.
void SpinWheel::StartNextTimer() {
    ClearNextTimer();
    if (isActiveAndEnabled()) nextTimeTimer = StartRoutine(INextTime());
}

void SpinWheel::ClearNextTimer() {
    if (nextTimeTimer) StopRoutine(nextTimeTimer);
    nextTimeTimer = {};
}

Routine SpinWheel::INextTime() {
    // A new lucky-draw day gives the plays back.
    return LDPlayCaption::INextTime(
        caption.nextTimeText, TextKeys::kLuckyDrawNextTime, [] { return State()->GetZZPGameCount() > 0; },
        [this] {
            // Forgets the handle before ResetGame, whose ClearNextTimer would otherwise stop the
            // routine that is making this call.
            nextTimeTimer = {};
            ResetGame();
        });
}

void SpinWheel::CollectCoins() {
    Show(winPopup, false);
}
