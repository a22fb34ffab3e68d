#pragma once

#include <string>

#include "menus/PanelAds.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"

class Button;
class ComponentData;
class GameObject;
class Text;

// What the wall and shake panels share: the choice of button by the item's state (free, owned, advert,
// or greyed out with a countdown while the item is active), the three ways of using it and the events
// they report. Each item says what using it does on the board.
class ItemPanel : public Behaviour {
public:
    // Scene settings: "closeBtn", "freeBtn", "adBtn", "useBtn", "greyBtn", "greyUseBtn", "useAmountObj"
    // (a tag whose text, on it or below it, shows the owned uses), "leftTimeText".
    void Read(const ComponentData& data) override;
    // Wires the buttons (the HUD refreshes the panel in the frame it shows it).
    void Awake() override;

    // Shows the buttons for the item's current state; starts the countdown while the item is active.
    void UpdateUI();

    void OnFreeClick();
    void OnUseClick();
    void OnAdClick();
    void OnCloseClick();

    int itemID = 0;
    Handle<Button> closeBtn;
    Handle<Button> freeBtn;
    Handle<Button> adBtn;
    Handle<Button> useBtn;
    Handle<Button> greyBtn;
    Handle<Button> greyUseBtn;
    Handle<GameObject> useAmountObj;
    Handle<Text> leftTimeText;
    RoutineHandle nextTimer;
    // Where the advert button gets its video.
    ShowRewardedAd showRewardedAd = ShowContinueAdsThroughFacade;

protected:
    // Refreshes when the HUD shows it ("UpdateUI" message).
    explicit ItemPanel(int item);

    // The item's effect on the board once a use is spent.
    virtual void ApplyItem() = 0;
    // "push_wall_buy" / "push_shake_buy".
    virtual std::string BuyEvent() const = 0;
    virtual std::string GetEvent() const = 0;
    // The HUD's name for this panel.
    virtual std::string PanelName() const = 0;

private:
    Routine ITimer();
    void UseTheItem();
    void StopTimer();
    void Hide();
    void SetUseAmount(int amount);

    bool mWired = false;
};
