#pragma once

#include <string>
#include <vector>

#include "menus/PanelAds.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/RoutineHandle.h"
#include "product/ProductRewardCtrl.h"

class AnimationPlayer;
class Button;
class GameObject;
class Image;
class InputField;
class RectTransform;
class ScrollRect;
class Text;

namespace ProductReward {

class FloatMsg;
class SignItem;
class SpinDraw;
class TaskItem;

// The product-prize screen (scene "ProductReward"): the spin board, the pieces of the two prizes, a week
// of the sign-in, the five daily tasks, the redemption ticker and the player's name. Every prize is paid
// by ProductRewardCtrl in the frame it is asked for; this screen then shows it: the spin runs towards the
// paid field and the prize popup names what was won. The home button goes back to the board.
class ProductRewardPanel : public Behaviour {
public:
    static constexpr int signZorbitID = ProductRewardCtrl::kSignZorbitID;
    static constexpr int ZorbitScoreID = ProductRewardCtrl::kPointsZorbitID;
    // The popup's two steps; it cannot be closed meanwhile.
    static constexpr float kPopupStepSeconds = 1.1f;

    // Scene settings: see the screen prefab; "productSprList" (picture p - 1 for product p),
    // "signScrollOffset" (where the sign-in and tasks are in view).
    void Read(const ComponentData& data) override;
    void Start() override;
    // Rewrites the screen's texts when the player's language changed since they were written.
    void Update() override;

    void UpdateUI();
    void UpdateSpin();
    void UpdateMyGift();
    void UpdateTask();
    void UpdateSignItem();
    void UpdateUserName();

    void OnClickSpin();
    void OnWatchAdToSpin();
    void OnStartSpin();
    void ShowSpinResult(const ProductPrize& prize);
    void UpdateRewardUI(const ProductPrize& prize);
    void AdaptProductImage(int productID);
    static std::string GetMoneyText(int zorbitID);
    void UpdateMoneyText(const std::string& text);
    void ShowTaskResult(int taskID);
    void OnSignToday();
    void MoveTop();
    void OnOpenNamePanel();
    void OnCloseNamePanel();
    void OnChangeName();
    void OnCloseShowReward();
    // Back to the board (ignored while the board spins).
    void OnClosePanel();
    static std::string GetLeftTimeStr(int restSecond);
    static int GetRefreshDayLeftTime();

    bool isShowReward = false;
    bool IsRewardShown() const;
    ShowRewardedAd showRewardedAd = ShowContinueAdsThroughFacade;

    std::vector<std::string> productSprList;
    Handle<GameObject> rewardPanel;
    Handle<Image> rewardImg;
    Handle<Text> rewardName;
    Handle<AnimationPlayer> rewardAni;
    Handle<Button> rewardCloseBtn;
    Handle<GameObject> mask;
    Handle<FloatMsg> floatMsg;
    Handle<ScrollRect> scroll;
    Handle<Button> spinBtn;
    Handle<GameObject> spinGreyBtn;
    Handle<GameObject> freePart;
    Handle<Text> freeText;
    Handle<GameObject> adPart;
    Handle<Text> nextSpinText;
    Handle<Text> gift1Text, gift2Text;
    Handle<Image> gift1Fill, gift2Fill;
    std::vector<Handle<TaskItem>> taskItems;
    Handle<Button> signBtn;
    Handle<GameObject> signText;
    Handle<Text> signTimeText;
    std::vector<Handle<SignItem>> signItems;
    Handle<Text> nameText;
    Handle<Button> nameBtn;
    Handle<GameObject> namePanel;
    Handle<InputField> nameInput;
    Handle<Button> nameOkBtn, nameCloseBtn;
    Handle<Button> homeBtn;
    Handle<SpinDraw> spinDraw;
    float signScrollOffset = 2800.0f;

private:
    void WireButtons();
    Routine IAni(ProductPrize prize);
    Routine INextSpin();
    Routine INextSignSpin();
    // Picture and caption of a product in the popup; a nameless cash product shows its amount.
    void ShowProduct(int productID, int zorbitID);
    std::string CountdownText() const;

    RoutineHandle nextSpinCor;
    RoutineHandle nextSignSpinCor;
    RoutineHandle aniCor;
    // The language the texts were written in, and what the popup names, to write them again.
    int mTextLanguage = -1;
    int mShownProduct = 0;
    int mShownZorbit = -1;
};

}  // namespace ProductReward
