#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "product/ProductRewardCtrl.h"

class AnimationPlayer;
class GameObject;
class RectTransform;

namespace ProductReward {

// The eight-field spin board of the product-prize screen: a selector runs round the fields and slows
// down on the field the spin was decided for; on the lucky field two more selectors run to the two fields
// of the double spin. It only shows a spin that has already been paid (SpinOutcome) and hands each prize
// to the screen when its selector has stopped.
class SpinDraw : public Behaviour {
public:
    static constexpr int ITEM_AMOUNT = 8;

    // Scene settings: "rewardTransList" (the eight field objects, in spin-table order), "selector",
    // "luckSelectors" (two), "spinTotalTime" (seconds), "spinCircleCount" (full rounds before stopping).
    void Read(const ComponentData& data) override;
    void Start() override;

    // Shows the paid spin; showPrize runs for each prize in turn, isPrizeShown says when the prize popup
    // is still open (the second prize of a double spin waits for it).
    void StartSpin(const SpinOutcome& outcome, std::function<void(const ProductPrize&)> showPrize,
                   std::function<bool()> isPrizeShown);
    bool IsSpining() const { return isSpining; }
    int GetSpinIndexByProductID(int productID) const;
    // Puts the field pictures on the fields from the spin table.
    void RefreshSelReward();

    std::vector<Handle<RectTransform>> rewardTransList;
    Handle<RectTransform> selector;
    std::vector<Handle<RectTransform>> luckSelectors;
    float spinTotalTime = 3.2f;
    int spinCircleCount = 3;
    int curPosIndex = 0;
    bool isSpining = false;
    float spinTime = 0.0f;

private:
    Routine ISpining(SpinOutcome outcome);
    Routine ILuckSpin(SpinOutcome outcome);
    void PutOn(const Handle<RectTransform>& mark, int field);
    static void PlayOn(const Handle<RectTransform>& mark, const char* state);
    // The spin's shape: quick at first, slowing down into the stop.
    static float SpinCurve(float t);

    std::function<void(const ProductPrize&)> mShowPrize;
    std::function<bool()> mIsPrizeShown;
};

}  // namespace ProductReward
