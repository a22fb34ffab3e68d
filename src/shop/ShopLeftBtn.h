#pragma once

#include <functional>
#include <vector>

#include "platform/clock/DateTime.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

class AnimationPlayer;
class ComponentData;
class GameObject;

// The shortcut button at the board's right edge: every 60 seconds it switches between hidden and a
// shortcut to an activity the player can play now (the lucky-draw screen, the key chests), in the cycle
// hidden, shortcut, hidden, shortcut. The cycle and the seconds left survive restarts; the very first
// hidden spell lasts 120 s. A tap on a shortcut opens its activity and moves the cycle on.
class ShopLeftBtn : public Behaviour {
public:
    static constexpr int kStateSeconds = 60;
    static constexpr int kFirstStateSeconds = 120;
    static constexpr int kSlots = 5;
    static constexpr const char* kStateKey = "left_btn_last_state";
    static constexpr const char* kSecondKey = "left_btn_last_second";
    static constexpr const char* kActivityKey = "activity_btn_id";

    // Scene settings: "shopObj", "activityPartList" (the shortcut faces, by slot), "mainAni".
    void Read(const ComponentData& data) override;
    void Start() override;

    void InitState();
    void NextState();
    void RefreshState();
    void HideItems();
    void ShowActivityPart();
    // The next slot that can be played now, or -1 (the key moves on past it).
    int GetActivityID();
    void OnClickActivity(int slot);

    Handle<GameObject> shopObj;
    std::vector<Handle<GameObject>> activityPartList;
    Handle<AnimationPlayer> mainAni;
    bool isShowBtn = false;
    static int btnState;
    static DateTime nextStateTime;

private:
    bool SlotQualifies(int slot) const;
    void PlayAni(const char* state, std::function<void()> onEnd);
    Routine ITick();
};
