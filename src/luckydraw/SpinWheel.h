#pragma once

#include <string>
#include <vector>

#include "luckydraw/LDPlayCaption.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/RoutineHandle.h"

class Button;
class GameObject;
class RectTransform;
class Text;

// The prize-wheel page: twenty segments showing eight faces, twenty plays a lucky-draw day (every third
// after an advert). The prize is the pending wheel result, drawn and stored before the wheel turns; the
// wheel eases round to a segment of that prize's face, then the prize panel pays it. A play whose spin
// was cut off by closing the game is shown when the page opens again, without taking another play.
class SpinWheel : public Behaviour {
public:
    static constexpr int itemMaxAmount = 20;
    static constexpr float kSegmentRadius = 676.0f;
    static constexpr int kMaxPlays = 20;

    // Scene settings: "wheel" (RectTransform that turns), "segmentTemplate" (a segment with "Icon" and
    // "Value" children), "cashIcon", "coinIcon" (sprites), "segmentRadius" (negative: segment 0 sits
    // above the centre, where the pointer is), "startBtn", "greyBtn",
    // "useCountText", "watchAdText", "freeText", "nextTimeText", "smallEffect", "bigEffect", "winPopup".
    void Read(const ComponentData& data) override;
    void Awake() override;

    void OnInitGame();
    void ResetRewardItem();
    // The page's state from the store: plays left, captions, the pending prize and its segment.
    void ResetGame();
    void ResetReward();
    // The start button.
    void Spin();
    void DoSpin();
    Routine SpinTheWheel(float time, float maxAngle);
    float ShowRewardEffect();
    void PopGetReward();
    bool IsSpin() const { return spinning; }
    void StartNextTimer();
    void ClearNextTimer();
    Routine INextTime();
    void CollectCoins();
    // The wheel's angle now (degrees).
    float WheelAngle() const;

    float anglePerItem = 18.0f;
    float segmentRadius = kSegmentRadius;
    std::vector<Handle<GameObject>> rewardItemList;
    std::vector<int> faceRewardList;
    int rewardID = -1;
    int resultIndex = 0;
    int itemNumber = 0;
    bool spinning = false;
    int adState = -1;
    // Spins finished on this page (the bot's count).
    int spinsDone = 0;

    Handle<RectTransform> wheel;
    Handle<GameObject> segmentTemplate;
    std::string cashIcon = "icon_cash";
    std::string coinIcon = "icon_coin";
    Handle<Button> startBtn;
    // The plays caption and the countdown.
    LDPlayCaption caption;
    Handle<GameObject> smallEffect;
    Handle<GameObject> bigEffect;
    Handle<GameObject> winPopup;

private:
    // Turns to the pending prize: a paid play (count taken, owed until shown) or an owed one.
    void RunSpin();
    void KeepLabelsLevel();
    RoutineHandle nextTimeTimer;
    bool mInitialised = false;
};
