#pragma once

#include "menus/PanelAds.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

class Button;
class ComponentData;
class Text;

// The coin offer: 40 coins for a rewarded video, a few times a day. It is what an empty purse offers
// when the player taps the board; with no videos left today only its grey button shows.
class BuyCoinPanel : public Behaviour {
public:
    static constexpr int kCoinsPerVideo = 40;

    // Scene settings: "closeBtn", "adBtn", "greyBtn", "remainText".
    void Read(const ComponentData& data) override;
    void Awake() override;

    void UpdateUI();
    void OnWatchAd();
    void OnWatchAdSuccess();

    Handle<Button> closeBtn, adBtn, greyBtn;
    Handle<Text> remainText;
    // Where the advert button gets its video.
    ShowRewardedAd showRewardedAd = ShowContinueAdsThroughFacade;

private:
    void Hide();
    bool mWired = false;
};
