// The board's prize wheel.
//
// Segment i sits at a = anglePerItem × i + half a segment, clockwise from the top. Turning the wheel
// counter-clockwise by R brings the segment at a = R to the top, so a spin aims at
// a(result segment) + 360 × (turns + 1) and eases there from wherever the last spin left the wheel.
#include "board/NewZZPMachine.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "board/NewSlotMachine.h"
#include "platform/clock/Random.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/LanguageCtrl.h"

namespace {

// Deals the faces at random over the segments once, then turns the wheel until the segment with
// the wanted face is at the top. SetResult looks the face up in curItemList and leaves its
// position in resultIndex, so it has to run before DoSpin, which turns that position into an
// angle. SpinTheWheel eases to the angle and reports to the slot machine. FinishNow jumps to the
// same angle without reporting, which leaves the report to its caller.
constexpr float kStartPause = 0.3f;
constexpr int kLanguageCount = 6;

float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

}  // namespace

void NewZZPMachine::Read(const ComponentData& data) {
    wheel = data.GetObjectRef("wheel");
    slotMachine = data.GetRef<NewSlotMachine>("slotMachine");
    rewardItemList = data.GetObjectRefs("rewardItemList");
    // Reading again replaces the curves. A curve that fails to parse is reported and left out, and
    // the others still load.
    animationCurves.clear();
    const nlohmann::json& json = data.Json();
    if (auto curves = json.find("animationCurves"); curves != json.end() && curves->is_array()) {
        for (const auto& keys : *curves) {
            std::string error;
            if (std::optional<AnimationCurve> curve = AnimationCurve::FromJson(keys, error)) {
                animationCurves.push_back(std::move(*curve));
            } else {
                data.ReportError("animationCurves", error);
            }
        }
    }
}

void NewZZPMachine::Start() {
    EnsureLaidOut();
}

void NewZZPMachine::EnsureLaidOut() {
    if (mLaidOut) return;
    // The machine has to be known before OnInitGame, which asks it for the segment pictures.
    if (!slotMachine) slotMachine = gameObject()->GetComponentInParent<NewSlotMachine>();
    OnInitGame();
}

// ---- Layout -----------------------------------------------------------------------------------------

GameObject* NewZZPMachine::NewSegment() {
    GameObject* parent = wheel ? wheel.Get() : gameObject();
    for (const Handle<GameObject>& segment : rewardItemList) {
        if (const GameObject* original = segment.Get())
            return Object::Instantiate(*original, parent->transform());
    }
    GameObject* segment = GameObject::Create("segment", parent->transform());
    segment->AddComponent<RectTransform>();
    segment->AddComponent<Image>();
    return segment;
}

void NewZZPMachine::OnInitGame() {
    mLaidOut = true;
    anglePerItem = 360.0f / itemMaxAmount;
    spinning = false;
    // Dead handles go first, so the count below is of live segments and the layout loop can use
    // each one without a null check.
    std::erase_if(rewardItemList, [](const Handle<GameObject>& segment) { return !segment; });
    while (static_cast<int>(rewardItemList.size()) < itemMaxAmount)
        rewardItemList.emplace_back(NewSegment());
    for (int i = 0; i < itemMaxAmount; ++i) {
        GameObject* segment = rewardItemList[i].Get();
        const float a = anglePerItem * static_cast<float>(i) + anglePerItem * 0.5f;
        // Sine for x and cosine for y start at the top and run clockwise: a = 90 lands at the
        // right edge. Turning the segment by -a keeps its upper side pointing outwards.
        const Vector2 at{std::sin(Radians(a)) * kSegmentRadius, std::cos(Radians(a)) * kSegmentRadius};
        segment->SetName("segment" + std::to_string(i));
        segment->SetActive(true);
        if (auto* rect = segment->GetComponent<RectTransform>()) {
            rect->anchoredPosition = at;
            rect->SetRotation(-a);
            rect->SetLocalScale({1.0f, 1.0f});
        } else {
            segment->transform()->SetLocalPosition({at.x, at.y, 0.0f});
            segment->transform()->SetLocalEulerAngles({0.0f, 0.0f, -a});
            segment->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        }
    }
    ResetRewardItem();
}

void NewZZPMachine::ResetRewardItem() {
    curItemList.resize(itemMaxAmount);
    for (int face = 0; face < itemMaxAmount; ++face)
        curItemList[face] = face;
    // Each face below itemMaxAmount appears exactly once, so the search in SetResult can stop at
    // its first match.
    Random::Shuffle(curItemList);
    const NewSlotMachine* machine = slotMachine.Get();
    const int language = std::clamp(LanguageCtrl::GetCurLanguage(), 0, kLanguageCount - 1);
    for (int i = 0; i < itemMaxAmount && i < static_cast<int>(rewardItemList.size()); ++i) {
        GameObject* segment = rewardItemList[i].Get();
        if (!segment || !machine) continue;
        const int face = curItemList[i];
        // Only the no-prize face depends on the language: language 3 shows picture 11 + 3 = 14.
        // curItemList still holds 11, so looking up a result does not depend on the language.
        const int picture = face == NewSlotMachine::kNoPrizeFace ? face + language : face;
        if (auto* image = segment->GetComponentInChildren<Image>(true))
            image->SetSprite(machine->SymbolSprite(picture));
    }
}

// ---- Spin -------------------------------------------------------------------------------------------

int NewZZPMachine::FaceOfReward(int rewardID) {
    const int symbol = NewSlotMachine::SymbolOfReward(rewardID);
    // A result without a symbol, such as id 10, lands on the no-prize face; id 12 lands on face
    // 10.
    return symbol >= 0 ? symbol : NewSlotMachine::kNoPrizeFace;
}

void NewZZPMachine::SetResult(int rewardID) {
    // A spin can be asked for before Start has run, and the search needs the faces already dealt.
    EnsureLaidOut();
    const int face = FaceOfReward(rewardID);
    resultIndex = -1;
    for (int i = 0; i < static_cast<int>(curItemList.size()); ++i) {
        if (curItemList[i] == face) {
            resultIndex = i;
            break;
        }
    }
}

void NewZZPMachine::DoSpin() {
    // Every face is on one segment; a wheel laid out by hand that lacks one stops on the first.
    if (resultIndex < 0) {
        Debug::LogError("NewZZPMachine '" + name() + "' has no segment for the result");
        resultIndex = 0;
    }
    itemNumber = resultIndex;
    const int turns = Random::RangeInclusive(3, 4);
    // With 12 segments of 30 degrees, segment 2 and 3 turns give 60 + 15 + 1080 + 360 = 1515. The
    // wheel's start angle is at most 360, so the extra turn guarantees at least three full turns.
    const float target = anglePerItem * static_cast<float>(itemNumber) + anglePerItem * 0.5f +
                         360.0f * static_cast<float>(turns) + 360.0f;
    const float duration = static_cast<float>(Random::RangeInclusive(4, 5));
    // Kept, along with the spinning flag, before the check for a hidden wheel, because FinishNow
    // needs both to land a spin whose routine never started.
    mTargetAngle = target;
    spinning = true;
    // A hidden wheel cannot turn; the machine lands it when it shows again.
    if (!isActiveAndEnabled()) return;
    StartRoutine(SpinTheWheel(duration, target));
}

Routine NewZZPMachine::SpinTheWheel(float duration, float targetAngle) {
    spinning = true;
    const float start = WheelRotation();
    const float travel = targetAngle - start;
    // This points into animationCurves and is used across frames, so the list must not change
    // during a spin, as it would if Read ran again.
    const AnimationCurve* curve = nullptr;
    if (!animationCurves.empty())
        curve = &animationCurves[Random::Range(0, static_cast<int>(animationCurves.size()))];
    co_await WaitSeconds{kStartPause};
    float elapsed = 0.0f;
    while (elapsed < duration) {
        // With the built-in ease, half the time (x = 0.5) already covers 1 - 0.125 = 0.875 of the
        // way.
        const float x = elapsed / duration;
        // Without a curve from the scene the wheel slows down like a cubic ease-out.
        const float eased = curve ? curve->Evaluate(x) : 1.0f - (1.0f - x) * (1.0f - x) * (1.0f - x);
        SetWheelRotation(start + travel * eased);
        co_await NextFrame{};
        elapsed += Time::deltaTime();
    }
    // The loop ends without drawing x = 1, and a scene curve need not end at 1; this puts the
    // wheel exactly on the target angle.
    SetWheelRotation(start + travel);
    spinning = false;
    if (NewSlotMachine* machine = slotMachine.Get()) machine->CheckResult();
}

void NewZZPMachine::FinishNow() {
    if (!spinning) return;
    // The whole turns in the target don't show: 1515 looks the same as 75.
    SetWheelRotation(mTargetAngle);
    spinning = false;
}

float NewZZPMachine::WheelRotation() const {
    const GameObject* turning = wheel.Get();
    if (!turning) return 0.0f;
    const Quaternion q = turning->transform()->localRotation();
    // Reads the angle back from a rotation about z alone. Earlier whole turns are lost and the
    // result stays within -360 to 360, which DoSpin's extra turn relies on.
    return 2.0f * std::atan2(q.z, q.w) * 180.0f / std::numbers::pi_v<float>;
}

void NewZZPMachine::SetWheelRotation(float degrees) {
    if (GameObject* turning = wheel.Get()) turning->transform()->SetLocalEulerAngles({0.0f, 0.0f, degrees});
}
