#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/RoutineHandle.h"

class Button;
class ComponentData;
class GameObject;
class Text;

// The big shop of the board screen: a list of coin and item packs bought for real money (six packs,
// and eleven once the player asks for more), each cell with what the pack holds and its price, and the
// daily gift slot with its countdown. A purchase goes through the store; its goods are granted by the
// purchase manager, and the shop then closes and the HUD shows the new balance. While the store answers,
// the pressed pack shows a turning wait sign and every buy button is off, so nothing is bought twice; a
// cancelled or failed purchase says so and gives the buttons back.
class BigShopPanel : public Behaviour {
public:
    // Packs of the first view and of the expanded view, in order.
    static constexpr int showID[] = {9, 13, 3, 18, 2, 1};
    static constexpr int expandID[] = {9, 13, 14, 7, 11, 8, 12, 3, 1, 2, 18};

    // Scene settings: "bigSellItem", "smallSellItem" (cell templates, each with a GameObjContainer),
    // "expandObj", "expandBtn", "closeBtn", "giftBtn", "greyGiftBtn", "giftDescText", "clickPassBtn",
    // "rewardPart".
    void Read(const ComponentData& data) override;
    void Start() override;
    void Update() override;

    // The first view, built anew (the HUD calls it on every opening).
    void UpdateUI();
    void OnExpandSell();
    void OnBuyItem(int buyID);
    // The pack whose purchase the store is answering, 0 when none.
    int WaitingPack() const { return waitingPack; }
    // The spent gift's button: when the next gift comes.
    void OnGreyGift();
    // A purchase of this panel has been granted: reports, then the shop closes.
    void OnBuySuccessNormal(int buyID);
    // Puts a pack's goods into the wallet; a pack with slot spins starts a spin on the board at once.
    static void AddItems(int buyID);
    void UpdateFreeItem();
    void OnClosePanel();

    // Packs 1 to 3 and 18 are shown in the small cell.
    static bool IsSmallPack(int packID);

    Handle<GameObject> bigSellItem, smallSellItem, expandObj, rewardPart;
    Handle<Button> expandBtn, closeBtn, giftBtn, greyGiftBtn, clickPassBtn;
    Handle<Text> giftDescText;
    std::vector<Handle<GameObject>> sellItemList;
    // The pack of each cell of sellItemList.
    std::vector<int> sellItemPacks;
    RoutineHandle nextTimer;

private:
    void SetWaiting(int packID);
    void ShowWaiting();
    void ShowPacks(const int* ids, int count);
    GameObject* MakeCell(int packID);
    void LayOut();
    Routine INextTimer();

    int waitingPack = 0;
    float waitAngle = 0.0f;
};
