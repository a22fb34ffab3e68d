/*
 * Animates a spin whose result is already known, moving a selector field by field until it rests
 * on the outcome's target. StartSpin stores the screen's callbacks and launches ISpining, which
 * either hands over the single prize or passes the outcome to ILuckSpin for two more selectors.
 * curPosIndex outlives a spin, so the next one sets off from the field where the last one stopped.
 * The field list must be in spin-table order, because the same index picks the picture, the
 * position and the prize's field.
 */
#include "product/SpinDraw.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/animation/AnimationPlayer.h"
#include "ui/AudioManager.h"

namespace ProductReward {

namespace {

constexpr const char* kFieldPicture = "Icon";
constexpr float kLuckStep = 0.1f;
// The second selector of a double spin sets off on this tick.
constexpr int kSecondSelectorTick = 6;

}  // namespace

void SpinDraw::Read(const ComponentData& data) {
    rewardTransList = data.GetRefs<RectTransform>("rewardTransList");
    selector = data.GetRef<RectTransform>("selector");
    luckSelectors = data.GetRefs<RectTransform>("luckSelectors");
    // The lower limits matter to ISpining: it divides by spinTotalTime, and a negative round count
    // could make the step count, and with it the field index, negative.
    spinTotalTime = std::max(0.1f, data.GetFloat("spinTotalTime", spinTotalTime));
    spinCircleCount = std::max(0, data.GetInt("spinCircleCount", spinCircleCount));
}

void SpinDraw::Start() {
    RefreshSelReward();
    PutOn(selector, curPosIndex);
    for (const auto& mark : luckSelectors) {
        if (RectTransform* rt = mark.Get()) rt->gameObject()->SetActive(false);
    }
}

// Pairs fields and table rows by index and stops at the shorter list; a field without an "Icon"
// child is skipped.
void SpinDraw::RefreshSelReward() {
    const ProductRewardCtrl* ctrl = ProductRewardCtrl::sInstance;
    if (!ctrl) return;
    for (size_t i = 0; i < rewardTransList.size() && i < ctrl->spinWeightList.size(); ++i) {
        RectTransform* field = rewardTransList[i].Get();
        Transform* icon = field ? field->transform()->Find(kFieldPicture) : nullptr;
        Image* image = icon ? icon->gameObject()->GetComponent<Image>() : nullptr;
        if (image) image->SetSprite("product_" + std::to_string(ctrl->spinWeightList[i].productID));
    }
}

int SpinDraw::GetSpinIndexByProductID(int productID) const {
    const ProductRewardCtrl* ctrl = ProductRewardCtrl::sInstance;
    return ctrl ? ctrl->GetSpinIndexByProductID(productID) : -1;
}

void SpinDraw::StartSpin(const SpinOutcome& outcome, std::function<void(const ProductPrize&)> showPrize,
                         std::function<bool()> isPrizeShown) {
    // The callbacks are kept in members because the routine calls them long after this function
    // has returned.
    mShowPrize = std::move(showPrize);
    mIsPrizeShown = std::move(isPrizeShown);
    // Set before the routine starts, so IsSpining is already true during its opening 0.4 second
    // wait.
    isSpining = true;
    PlayOn(selector, "RealRewardSelected1");
    for (const auto& mark : luckSelectors) {
        if (RectTransform* rt = mark.Get()) rt->gameObject()->SetActive(false);
    }
    StartRoutine(ISpining(outcome));
}

// A cubic ease-out: halfway through the time, u is 0.5 and the result is 1 - 0.125 = 0.875, so the
// last eighth of the way takes half the time.
float SpinDraw::SpinCurve(float t) {
    const float u = 1.0f - std::clamp(t, 0.0f, 1.0f);
    return 1.0f - u * u * u;
}

// The outcome is taken by value, since the routine resumes over many frames and a reference to the
// caller's object could dangle by then.
Routine SpinDraw::ISpining(SpinOutcome outcome) {
    co_await WaitSeconds{0.4f};
    AudioManager::PlaySoundStatic("fruitslot");
    spinTime = 0.0f;
    const int target = outcome.targetIndex;
    const int start = curPosIndex;
    // Adding ITEM_AMOUNT before the remainder keeps the distance from going negative. From field 6
    // to field 1 it is (1 - 6 + 8) % 8 = 3, plus 24 for three rounds: 27 steps, and (6 + 27) % 8
    // is 1 again. When start and target are equal, only the full rounds are run.
    const int steps = (target - start + ITEM_AMOUNT) % ITEM_AMOUNT + ITEM_AMOUNT * spinCircleCount;
    while (spinTime <= spinTotalTime) {
        curPosIndex = (start + static_cast<int>(std::floor(SpinCurve(spinTime / spinTotalTime) * steps))) % ITEM_AMOUNT;
        PutOn(selector, curPosIndex);
        spinTime += Time::deltaTime();
        co_await NextFrame{};
    }
    // The last frame of the loop usually falls short of the full time, where the curve has not
    // reached its end, so the target is set outright.
    curPosIndex = target;
    PutOn(selector, curPosIndex);
    if (target == ProductRewardCtrl::LUCK_FIELD) {
        PlayOn(selector, "RealRewardSelected3");
        // The spin counts as running until ILuckSpin has handed over its last prize, including the
        // wait for the first popup to close.
        co_await ILuckSpin(std::move(outcome));
        isSpining = false;
        co_return;
    }
    PlayOn(selector, "RealRewardSelected2");
    co_await NextFrame{};
    isSpining = false;
    AudioManager::PlaySoundStatic("add");
    co_await WaitSeconds{0.7f};
    if (mShowPrize && !outcome.prizes.empty()) mShowPrize(outcome.prizes.front());
}

Routine SpinDraw::ILuckSpin(SpinOutcome outcome) {
    AudioManager::PlaySoundStatic("luck");
    co_await WaitSeconds{1.0f};
    // With fewer than two prizes the second mark shares the first target, and with none both stay
    // on the current field.
    const int target1 = outcome.prizes.size() > 0 ? outcome.prizes[0].fieldIndex : curPosIndex;
    const int target2 = outcome.prizes.size() > 1 ? outcome.prizes[1].fieldIndex : target1;
    const Handle<RectTransform> mark1 = luckSelectors.size() > 0 ? luckSelectors[0] : Handle<RectTransform>();
    const Handle<RectTransform> mark2 = luckSelectors.size() > 1 ? luckSelectors[1] : Handle<RectTransform>();
    for (const auto& mark : {mark1, mark2}) {
        if (RectTransform* rt = mark.Get()) rt->gameObject()->SetActive(true);
        PlayOn(mark, "RealRewardSelected1");
    }
    int at1 = curPosIndex;
    int at2 = curPosIndex;
    PutOn(mark1, at1);
    PutOn(mark2, at2);
    // Each mark moves one field per 0.1 seconds and holds once it is on its target; the second
    // first moves on tick 6, about 0.6 seconds in. The loop ends only on exact matches, so both
    // targets must be field indexes from 0 to 7.
    for (int tick = 1; at1 != target1 || at2 != target2; ++tick) {
        co_await WaitSeconds{kLuckStep};
        if (at1 != target1) at1 = (at1 + 1) % ITEM_AMOUNT;
        if (tick >= kSecondSelectorTick && at2 != target2) at2 = (at2 + 1) % ITEM_AMOUNT;
        PutOn(mark1, at1);
        PutOn(mark2, at2);
    }
    co_await WaitSeconds{0.5f};
    PutOn(mark1, target1);
    PutOn(mark2, target2);
    co_await WaitSeconds{0.5f};
    for (size_t i = 0; i < outcome.prizes.size(); ++i) {
        if (i > 0) {
            co_await WaitSeconds{0.1f};
            // The second prize waits until the popup of the first is closed; without a callback to
            // ask, it counts as closed.
            co_await WaitUntil{[this] { return !mIsPrizeShown || !mIsPrizeShown(); }};
        }
        if (mShowPrize) mShowPrize(outcome.prizes[i]);
    }
}

// An index outside the field list, or a field that no longer exists, leaves the mark where it is.
void SpinDraw::PutOn(const Handle<RectTransform>& mark, int field) {
    RectTransform* rt = mark.Get();
    if (!rt || field < 0 || field >= static_cast<int>(rewardTransList.size())) return;
    if (const RectTransform* target = rewardTransList[static_cast<size_t>(field)].Get()) rt->anchoredPosition = target->anchoredPosition;
}

void SpinDraw::PlayOn(const Handle<RectTransform>& mark, const char* state) {
    RectTransform* rt = mark.Get();
    if (!rt) return;
    if (AnimationPlayer* ani = rt->gameObject()->GetComponent<AnimationPlayer>()) ani->Play(state);
}

}  // namespace ProductReward
