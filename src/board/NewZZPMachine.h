#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/widgets/animation/AnimationCurve.h"

class GameObject;
class NewSlotMachine;

// The twelve-segment prize wheel that replaces the reels in one board variant. Each face (the eleven
// reel symbols and the no-prize face, in the player's language) sits on exactly one segment, shuffled
// when the board starts; a spin turns the wheel three or four times round and eases it to a stop with
// the result's segment at the top, under the pointer.
class NewZZPMachine : public Behaviour {
public:
    static constexpr int itemMaxAmount = 12;
    // Distance of a segment's centre from the wheel's hub, in layout units.
    static constexpr float kSegmentRadius = 311.0f;

    // Scene settings: "wheel" (the turning object), "slotMachine", "rewardItemList" (segments already
    // there; the first is the template for the rest), "animationCurves" (easing curves over 0..1).
    void Read(const ComponentData& data) override;
    void Start() override;

    // Places the twelve segments round the wheel and shows their faces.
    void OnInitGame();
    void ResetRewardItem();
    void SetResult(int rewardID);
    void DoSpin();
    bool IsSpin() const { return spinning; }
    // Stops a cut-short spin where it was going.
    void FinishNow();

    // The wheel face of a result: its symbol, or the no-prize face.
    static int FaceOfReward(int rewardID);
    // The wheel's turn in degrees (counter-clockwise).
    float WheelRotation() const;

    float anglePerItem = 30.0f;
    std::vector<Handle<GameObject>> rewardItemList;
    std::vector<int> curItemList;
    int resultIndex = -1;
    int itemNumber = 0;
    std::vector<AnimationCurve> animationCurves;
    Handle<GameObject> wheel;
    Handle<NewSlotMachine> slotMachine;
    bool spinning = false;

private:
    Routine SpinTheWheel(float duration, float targetAngle);
    void SetWheelRotation(float degrees);
    GameObject* NewSegment();
    void EnsureLaidOut();

    float mTargetAngle = 0.0f;
    bool mLaidOut = false;
};
