#pragma once

#include <array>
#include <vector>

#include "menus/PanelAds.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"

class Button;
class Image;
class Text;

// The key chests: five chests, each asking for keys of some levels; one whose keys are all held opens
// (the keys fly into it) and pays through the chest reward panel. Below them, free keys for a rewarded
// video: the offered level rotates 1, 2, 1, 3, each level has a daily limit, and two videos are at least
// five minutes apart.
class CollectKeyPanel : public Behaviour {
public:
    static constexpr int freeCDSecond = 300;
    static constexpr std::array<int, 4> keyLevelOrderArray = {1, 2, 1, 3};
    static constexpr int kChests = 5;
    // More keys than this of one level is a damaged store, not play.
    static constexpr int kMaxKeys = 99999;
    static constexpr float kKeyFlySeconds = 0.2f;
    static constexpr float kTimerStep = 0.2f;

    // Answers the HUD's "UpdateUI" message.
    CollectKeyPanel();

    // Scene settings: "closeBtn", "chestRows" (one object per chest level, each with "Keys" (the key
    // grid), "Box" (image with an animation), "Name", "OpenBtn", "NotReady", "Ready", "Fly1".."Fly6"),
    // "keyCellTemplate" (a hidden KeyItemObj cell), "freeKeyImage", "freeKeyText", "freeBtn",
    // "freeGreyBtn", "freeTimeText".
    void Read(const ComponentData& data) override;
    void Awake() override;

    // Redraws the chests and the free-key area.
    void UpdateUI();
    // Every key level with a need in chest row level is held at least that often.
    static bool IsCanGetBox(int level);
    // Keys held of a level (-1: never found); a strange stored count reads as -1, with a warning.
    static int HeldKeys(int keyLevel);

    void TryOpenBox(int level);
    // Refused while a chest is opening.
    void OnClosePanel();
    void OnWatchAdToFreeBox();
    // The key level a video would give now, or -1 when today's videos are used up.
    int GetFreeType() const;
    void UpdateFreeItem();

    // Where the free-key rotation stands in this run of the game.
    static int lastFreeKeyLevelIndex;

    int curFreeKeyType = -1;
    bool isPlayBoxAni = false;
    RoutineHandle nextFreeTimer;
    ShowRewardedAd showRewardedAd = ShowContinueAdsThroughFacade;
    // Chests this panel has opened since the scene was built.
    int chestsOpened = 0;

    Handle<Button> closeBtn;
    std::vector<Handle<GameObject>> chestRows;
    Handle<GameObject> keyCellTemplate;
    Handle<Image> freeKeyImage;
    Handle<Text> freeKeyText;
    Handle<Button> freeBtn;
    Handle<Button> freeGreyBtn;
    Handle<Text> freeTimeText;

private:
    void UpdateItemList();
    void UpdateRow(int level, GameObject& row);
    Routine IGetBoxAni(int level);
    Routine IOverFreeTimer();
    Routine ICDFreeTimer(int level);
    void StartTimer(Routine routine);
    void OpenBox(int level);
    int LeftAds(int keyLevel) const;
    int FreeAmount(int keyLevel) const;

    bool mWired = false;
};
