#pragma once

#include <string>
#include <vector>

#include "luckydraw/LDPlayCaption.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/RoutineHandle.h"

class AnimationPlayer;
class Button;
class Column;
class GameObject;
class Text;

// The slot-game page: three reels, twenty plays a lucky-draw day (every third after an advert). The
// prize is the pending slot result (the jackpot first while it lasts), drawn and stored before the
// reels turn; they stop on a pattern of that prize's face, the match lights up, then the prize panel
// pays it. A play whose spin was cut off by closing the game is shown when the page opens again,
// without taking another play.
class SlotMachine : public Behaviour {
public:
    static constexpr int kMaxPlays = 20;

    static SlotMachine* instance;

    // Scene settings: "columns" (three Column), "itemSprs" (symbol sprites in SlotType order),
    // "rewardItemEffect" (six highlights), "machineAni", "startBtn", "greyBtn", "useCountText",
    // "watchAdText", "freeText", "nextTimeText", "helpBtn", "closeHelpBtn", "descriptionObject".
    void Read(const ComponentData& data) override;
    void Awake() override;
    void OnDestroy() override;

    void ResetGame();
    void ResetReward();
    // The start button.
    void Spin();
    void DoSpin();
    bool IsSpin() const { return !canSpin; }
    // Reel 2 has stopped.
    void CheckResult();
    Routine DelayShowGetReward();
    void HideEffect();
    void ShowHelpInfo();
    void CloseHelpInfo();
    void StartNextTimer();
    void ClearNextTimer();
    Routine INextTime();

    std::vector<Handle<Column>> columns;
    std::vector<std::string> itemSprs;
    bool canSpin = true;
    int rewardID = -1;
    std::vector<int> resultIconList;
    int adState = -1;
    // Spins finished on this page (the bot's count).
    int spinsDone = 0;
    std::vector<Handle<GameObject>> rewardItemEffect;
    Handle<AnimationPlayer> machineAni;
    Handle<Button> startBtn;
    // The plays caption and the countdown.
    LDPlayCaption caption;
    Handle<Button> helpBtn;
    Handle<Button> closeHelpBtn;
    Handle<GameObject> descriptionObject;

private:
    void RunSpin();
    RoutineHandle nextTimeTimer;
};
