#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector2.h"

class AnimationPlayer;
class Button;
class Image;
class Text;

// The chest reward: a chest of some box type opens, its contents (a row of the treasure table) fly out
// into their slots, and the pass button pays them (coins to the purse, items and keys as pieces dropped
// onto the board). Key chests, whack-a-mole and break-the-egg all end here. The draw is saved before it
// is shown and dropped only once paid, so a game that stops meanwhile shows the same reward again.
class KeyRewardPanel : public Behaviour {
public:
    static constexpr int kRewardEntries = 15;
    // Frames the rewards take from the chest to their slots, after a second of the chest opening.
    static constexpr int kMoveFrames = 40;
    static constexpr float kOpenSeconds = 1.0f;
    // Panel types: where the chest came from (its key reports carry this + 2 as tab).
    static constexpr int kEggPanel = 1;
    static constexpr int kChestPanel = 2;
    static constexpr int kMolePanel = 3;

    // Answers the HUD's "UpdateRewardUI" message with the HUD's box and panel type.
    KeyRewardPanel();

    // Scene settings: "passBtn", "closeBtn" (collects as pass does), "finishText" (shown once the pass button
    // works), "boxClosed", "boxOpen" (images), "boxAni", "startPoint" (where rewards fly from), "rewardGrid"
    // (their parent), "cellTemplate" (a hidden cell with "Icon", "Amount" and "Name").
    void Read(const ComponentData& data) override;
    void Awake() override;

    // Shows the chest of boxType: the reward still waiting from before, else a fresh draw (saved first).
    void UpdateRewardUI(int boxType, int panelType);
    // Pays what is shown, once, after the reveal; then the next side game or the board.
    void OnClickPass();

    // Slot centres for count rewards: rows of up to four, centred on the grid.
    static std::vector<Vector2> Layout(int count);
    // The text key of a reward entry's name.
    static int RewardNameKey(int index);

    int panelType = 0;
    int boxType = 0;
    std::vector<int> curRewardList;
    bool isFinish = false;
    std::vector<Vector2> targetPostionList;
    // Rewards this panel has paid since the scene was built.
    int rewardsPaid = 0;

    Handle<Button> passBtn;
    Handle<Button> closeBtn;
    Handle<GameObject> finishText;
    Handle<Image> boxClosed;
    Handle<Image> boxOpen;
    Handle<AnimationPlayer> boxAni;
    Handle<GameObject> startPoint;
    Handle<GameObject> rewardGrid;
    Handle<GameObject> cellTemplate;

private:
    Routine IMoveItem();
    void ClearCells();
    void FillCells();

    std::vector<Handle<GameObject>> mCells;
    bool mWired = false;
};
