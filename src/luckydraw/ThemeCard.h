#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

class DigitSpr;
class GameObject;
class Image;

// One scratch card as it shows in the list (and large, above an opened card): the theme's background
// and main icon, and the headline value with its money or coin marker.
class ThemeCard : public Behaviour {
public:
    // Scene settings: "cardImage", "iconImage" (Image), "moneyMark", "coinMark" (objects), "digit" (DigitSpr).
    void Read(const ComponentData& data) override;

    // Shows deck position rewardIndex.
    void UpdateInfo(int rewardIndex);
    void SetRewardID(int id, int faceid, int iconid);
    void UpdateFace();
    void UpdateIcon();
    void UpdateTheme();

    int cardIndex = -1;
    int rewardID = -1;
    int faceID = 0;
    int themeID = 0;
    int iconID = 1;

    Handle<Image> cardImage;
    Handle<Image> iconImage;
    Handle<GameObject> moneyMark;
    Handle<GameObject> coinMark;
    Handle<DigitSpr> digit;
};
