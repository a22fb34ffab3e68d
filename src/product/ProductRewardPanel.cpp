/*
 * Runs the product prize screen: spin board, puzzle pieces, tasks, sign-in, display name and the
 * prize popup. The rules and stored counts live in ProductRewardCtrl; the screen asks it to act,
 * then repaints from its getters. A spin goes from the button, through an advert if needed, to
 * DecideSpin, which pays at once, and the board then hands the prizes back one at a time for the
 * popup. Sign-in and task rewards reach the same popup directly. While the popup animates,
 * isShowReward blocks closing it and starting another spin or sign-in. Two countdown routines run
 * while there is no spin or sign-in to offer, and refresh their part when the day is over.
 */
#include "product/ProductRewardPanel.h"

#include <fmt/format.h>

#include "core/DataMgr.h"
#include "core/GameMain.h"
#include "core/InitScene.h"
#include "core/PropCtrl.h"
#include "menus/MainMenu.h"
#include "money/LocalZorbit.h"
#include "money/MoneyFormat.h"
#include "money/ZorbitSDK.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/animation/AnimationPlayer.h"
#include "product/FloatMsg.h"
#include "product/SignItem.h"
#include "product/SpinDraw.h"
#include "product/TaskItem.h"
#include "ui/AudioManager.h"
#include "ui/LanguageCtrl.h"
#include "ui/TextKeys.h"

namespace ProductReward {

namespace {

// Several repaints a second, so the displayed second changes close to the real one.
constexpr float kCountdownStep = 0.2f;
// Both goals are in whole prizes of ten pieces, the unit of GiftValue: 10 stands for 100 pieces
// and 20 for 200.
constexpr int kGift1Goal = 10;
constexpr int kGift2Goal = 20;

ProductRewardCtrl* Ctrl() {
    return ProductRewardCtrl::sInstance;
}

void SetShown(const Handle<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get()) o->SetActive(shown);
}

std::string NameOf(int productID) {
    const CProduct* product = Ctrl() ? Ctrl()->FindProduct(productID) : nullptr;
    return product && product->HasName() ? LanguageCtrl::GetWordByKey(product->nameID) : std::string();
}

// An id the catalogue does not hold counts as nameless too, so ShowProduct can still print its
// cash amount.
bool IsNameless(int productID) {
    const CProduct* product = Ctrl() ? Ctrl()->FindProduct(productID) : nullptr;
    return !product || !product->HasName();
}

// Pieces as "whole prizes and tenths": 37 pieces are 3.7 of ten.
double GiftValue(int pieces) {
    return static_cast<double>(pieces % 10) / 10.0 + pieces / 10;
}

}  // namespace

void ProductRewardPanel::Read(const ComponentData& data) {
    productSprList = data.GetStrings("productSprList");
    rewardPanel = data.GetObjectRef("rewardPanel");
    rewardImg = data.GetRef<Image>("rewardImg");
    rewardName = data.GetRef<Text>("rewardName");
    rewardAni = data.GetRef<AnimationPlayer>("rewardAni");
    rewardCloseBtn = data.GetRef<Button>("rewardCloseBtn");
    mask = data.GetObjectRef("mask");
    floatMsg = data.GetRef<FloatMsg>("floatMsg");
    scroll = data.GetRef<ScrollRect>("scroll");
    spinBtn = data.GetRef<Button>("spinBtn");
    spinGreyBtn = data.GetObjectRef("spinGreyBtn");
    freePart = data.GetObjectRef("freePart");
    freeText = data.GetRef<Text>("freeText");
    adPart = data.GetObjectRef("adPart");
    nextSpinText = data.GetRef<Text>("nextSpinText");
    gift1Text = data.GetRef<Text>("gift1Text");
    gift2Text = data.GetRef<Text>("gift2Text");
    gift1Fill = data.GetRef<Image>("gift1Fill");
    gift2Fill = data.GetRef<Image>("gift2Fill");
    // The order in the scene data matters: UpdateTask numbers these items from 1.
    taskItems = data.GetRefs<TaskItem>("taskItems");
    signBtn = data.GetRef<Button>("signBtn");
    signText = data.GetObjectRef("signText");
    signTimeText = data.GetRef<Text>("signTimeText");
    signItems = data.GetRefs<SignItem>("signItems");
    nameText = data.GetRef<Text>("nameText");
    nameBtn = data.GetRef<Button>("nameBtn");
    namePanel = data.GetObjectRef("namePanel");
    nameInput = data.GetRef<InputField>("nameInput");
    nameOkBtn = data.GetRef<Button>("nameOkBtn");
    nameCloseBtn = data.GetRef<Button>("nameCloseBtn");
    homeBtn = data.GetRef<Button>("homeBtn");
    spinDraw = data.GetRef<SpinDraw>("spinDraw");
    // Passing the member's own value as the fallback keeps its default when the data has no such
    // entry.
    signScrollOffset = data.GetFloat("signScrollOffset", signScrollOffset);
}

void ProductRewardPanel::Start() {
    WireButtons();
    SetShown(mask, false);
    SetShown(rewardPanel, false);
    SetShown(namePanel, false);
    UpdateUI();
    // Opens scrolled to the sign-in part only when there is no spin to offer but a sign-in or task
    // reward waits; otherwise the spin board stays in view.
    if (ProductRewardCtrl* ctrl = Ctrl();
        ctrl && !ctrl->IsHasSpin() && (ctrl->IsCanSign() || ctrl->IsHasTaskReward())) {
        if (ScrollRect* s = scroll.Get()) s->SetContentOffset({0.0f, signScrollOffset});
    }
    // The board's money bar is not here to hear balance updates.
    if (LocalZorbit* ledger = LocalZorbit::Instance()) ledger->SetUpdateUserStaticAction(nullptr);
    if (ZorbitSDK* service = ZorbitSDK::Instance()) service->SetUpdateUserStaticAction(nullptr);
}

// Must run once per panel: listeners are added, not replaced, so a second call would make one
// press act twice.
void ProductRewardPanel::WireButtons() {
    auto wire = [](const Handle<Button>& button, std::function<void()> action) {
        if (Button* b = button.Get()) b->onClick.AddListener(std::move(action));
    };
    wire(spinBtn, [this] {
        AudioManager::NormalButtonClick();
        OnClickSpin();
    });
    wire(signBtn, [this] {
        AudioManager::NormalButtonClick();
        OnSignToday();
    });
    // No sound here, unlike the other buttons: OnCloseShowReward plays it after checking that the
    // popup may close.
    wire(rewardCloseBtn, [this] { OnCloseShowReward(); });
    wire(nameBtn, [this] {
        AudioManager::NormalButtonClick();
        OnOpenNamePanel();
    });
    wire(nameOkBtn, [this] {
        AudioManager::NormalButtonClick();
        OnChangeName();
    });
    wire(nameCloseBtn, [this] {
        AudioManager::CloseButtonClick();
        OnCloseNamePanel();
    });
    wire(homeBtn, [this] {
        AudioManager::CloseButtonClick();
        OnClosePanel();
    });
    for (const Handle<TaskItem>& item : taskItems) {
        if (TaskItem* task = item.Get()) task->onTaken = [this](int taskID) { ShowTaskResult(taskID); };
    }
}

// ---- Refreshers -------------------------------------------------------------------------------------

void ProductRewardPanel::Update() {
    // Runs each frame, and goes on only after the language has changed.
    if (LanguageCtrl::GetCurLanguage() == mTextLanguage) return;
    UpdateUI();
    // Repaints the product shown last rather than the prize, so a gift popup stays on the box or
    // on its contents, whichever is visible.
    if (IsRewardShown() && mShownProduct != 0) ShowProduct(mShownProduct, mShownZorbit);
}

void ProductRewardPanel::UpdateUI() {
    // Recorded with the repaint, or Update would see a difference and repaint on every frame.
    mTextLanguage = LanguageCtrl::GetCurLanguage();
    UpdateSpin();
    UpdateMyGift();
    UpdateTask();
    UpdateSignItem();
    UpdateUserName();
}

// Resets every part first, then turns on one state. The order of the tests matches the order in
// which spins are spent: free, then extra, then advert.
void ProductRewardPanel::UpdateSpin() {
    ProductRewardCtrl* ctrl = Ctrl();
    if (!ctrl) return;
    if (Button* b = spinBtn.Get()) b->gameObject()->SetActive(true);
    SetShown(spinGreyBtn, false);
    SetShown(freePart, false);
    SetShown(adPart, false);
    if (Text* t = nextSpinText.Get()) t->SetText("");
    // A spin to offer ends any countdown still running from before the new day.
    if (ctrl->IsHasSpin()) nextSpinCor.Stop();
    if (ctrl->IsFreeSpin()) {
        SetShown(freePart, true);
        if (Text* t = freeText.Get()) t->SetText(LanguageCtrl::GetWordByKey(TextKeys::kFreeSpin));
    } else if (ctrl->GetRewardSpinCount() > 0) {
        SetShown(freePart, true);
        if (Text* t = freeText.Get()) t->SetText("×" + std::to_string(ctrl->GetRewardSpinCount()));
    } else if (ctrl->IsWatchADSpin()) {
        SetShown(adPart, true);
    } else {
        if (Button* b = spinBtn.Get()) b->gameObject()->SetActive(false);
        SetShown(spinGreyBtn, true);
        // UpdateSpin is called from many places; the running check keeps a second countdown from
        // starting beside the first.
        if (!nextSpinCor.IsRunning() && isActiveAndEnabled()) nextSpinCor = StartRoutine(INextSpin());
    }
}

void ProductRewardPanel::UpdateMyGift() {
    const ProductRewardCtrl* ctrl = Ctrl();
    if (!ctrl) return;
    const double gift1 = GiftValue(ctrl->GetGift1Amount());
    const double gift2 = GiftValue(ctrl->GetGift2Amount());
    if (Text* t = gift1Text.Get()) t->SetText(MoneyFormat::Plain(gift1) + "/" + std::to_string(kGift1Goal));
    if (Text* t = gift2Text.Get()) t->SetText(MoneyFormat::Plain(gift2) + "/" + std::to_string(kGift2Goal));
    // 25 pieces are worth 2.5, which fills a quarter of the first bar and an eighth of the second.
    if (Image* fill = gift1Fill.Get()) fill->fillAmount = static_cast<float>(gift1 / kGift1Goal);
    if (Image* fill = gift2Fill.Get()) fill->fillAmount = static_cast<float>(gift2 / kGift2Goal);
}

void ProductRewardPanel::UpdateTask() {
    int tid = 1;
    for (const Handle<TaskItem>& item : taskItems) {
        if (TaskItem* task = item.Get()) task->UpdateTask(tid);
        // Counts up for a missing item as well, so the items after it keep their own task number.
        ++tid;
    }
}

void ProductRewardPanel::UpdateSignItem() {
    const ProductRewardCtrl* ctrl = Ctrl();
    if (!ctrl) return;
    // The items show one week at a time: sign days 0 to 6 start at day index 0, and from 7 on the
    // items start at index 7.
    const int firstDay = ctrl->GetSignDay() < 7 ? 0 : 7;
    for (size_t i = 0; i < signItems.size(); ++i) {
        if (SignItem* item = signItems[i].Get()) item->UpdateUI(firstDay + static_cast<int>(i));
    }
    const bool canSign = ctrl->IsCanSign();
    if (canSign || ctrl->IsMaxSignDay()) nextSignSpinCor.Stop();
    if (Button* b = signBtn.Get()) b->SetInteractable(canSign);
    // The label also stays when all sign days are used up, since no countdown takes its place
    // then.
    SetShown(signText, canSign || ctrl->IsMaxSignDay());
    if (Text* t = signTimeText.Get()) t->SetText("");
    if (!canSign && !ctrl->IsMaxSignDay() && !nextSignSpinCor.IsRunning() && isActiveAndEnabled())
        nextSignSpinCor = StartRoutine(INextSignSpin());
}

void ProductRewardPanel::UpdateUserName() {
    if (Text* t = nameText.Get(); t && Ctrl()) t->SetText(Ctrl()->GetUserName());
}

// ---- Countdowns -------------------------------------------------------------------------------------

std::string ProductRewardPanel::GetLeftTimeStr(int restSecond) {
    // A negative rest counts as zero and gives "00:00". Hours appear only from 3600 on: 3599 gives
    // "59:59" and 3661 gives "01:01:01".
    restSecond = std::max(0, restSecond);
    if (restSecond < 3600) return fmt::format("{:02}:{:02}", restSecond / 60, restSecond % 60);
    return fmt::format("{:02}:{:02}:{:02}", restSecond / 3600, restSecond / 60 % 60, restSecond % 60);
}

int ProductRewardPanel::GetRefreshDayLeftTime() {
    return PropCtrl::GetRewardLeftTime();
}

std::string ProductRewardPanel::CountdownText() const {
    std::string text = LanguageCtrl::GetWordByKey(TextKeys::kFreeIn);
    const std::string time = GetLeftTimeStr(GetRefreshDayLeftTime());
    // The translation decides where the time stands; a text without the placeholder is shown
    // unchanged, without a time.
    if (const size_t at = text.find(TextKeys::kTimePlaceholder); at != std::string::npos)
        text.replace(at, TextKeys::kTimePlaceholder.size(), time);
    return text;
}

// When the day has come the screen looks again: the day check brings the new spins within a minute.
Routine ProductRewardPanel::INextSpin() {
    while (true) {
        if (Text* t = nextSpinText.Get()) t->SetText(CountdownText());
        // Tested after the text is set, so the zero time is painted before the loop ends.
        if (GetRefreshDayLeftTime() <= 0) break;
        co_await WaitSeconds{kCountdownStep};
    }
    co_await WaitSeconds{1.0f};
    // Must be cleared before UpdateSpin. Otherwise this routine would still count as running, and
    // no new countdown would start if the new spins have not arrived yet; with a spin there,
    // UpdateSpin would stop the very routine that is calling it.
    nextSpinCor = {};
    UpdateSpin();
}

Routine ProductRewardPanel::INextSignSpin() {
    while (true) {
        if (Text* t = signTimeText.Get()) t->SetText(CountdownText());
        if (GetRefreshDayLeftTime() <= 0) break;
        co_await WaitSeconds{kCountdownStep};
    }
    co_await WaitSeconds{1.0f};
    // Cleared first for the same reason as in INextSpin: UpdateSignItem starts a new countdown
    // only when none is running.
    nextSignSpinCor = {};
    UpdateSignItem();
}

// ---- Spinning ---------------------------------------------------------------------------------------

void ProductRewardPanel::OnClickSpin() {
    ProductRewardCtrl* ctrl = Ctrl();
    SpinDraw* draw = spinDraw.Get();
    // Refuses a press while the selector moves or the popup still animates.
    if (!ctrl || !draw || draw->IsSpining() || isShowReward) return;
    if (ctrl->IsFreeSpin() || ctrl->GetRewardSpinCount() > 0) {
        GameMain::Upload103("spin", "1", "", "");
        OnStartSpin();
    } else if (ctrl->IsWatchADSpin()) {
        OnWatchAdToSpin();
    }
}

void ProductRewardPanel::OnWatchAdToSpin() {
    if (!showRewardedAd) return;
    // The panel may be gone when the advert ends, so the callback holds a handle instead of this.
    // The spin count is untouched until OnStartSpin runs, so without the callback no spin is used.
    Handle<ProductRewardPanel> self(this);
    showRewardedAd([self] {
        ProductRewardPanel* panel = self.Get();
        if (!panel) return;
        GameMain::Upload103("spin", "2", "", "");
        panel->OnStartSpin();
    });
}

// The spin is drawn and paid here, in one frame; the board then only shows it.
void ProductRewardPanel::OnStartSpin() {
    ProductRewardCtrl* ctrl = Ctrl();
    SpinDraw* draw = spinDraw.Get();
    // Repeats the checks of OnClickSpin because an advert may lie between the press and this call;
    // DecideSpin relies on a spin being there.
    if (!ctrl || !draw || draw->IsSpining() || !ctrl->IsHasSpin()) return;
    AudioManager::PlaySoundStatic("slot");
    const SpinOutcome outcome = ctrl->DecideSpin();
    // Stays up while the selector runs and is taken down by ShowSpinResult.
    SetShown(mask, true);
    Handle<ProductRewardPanel> self(this);
    draw->StartSpin(
        outcome,
        [self](const ProductPrize& prize) {
            if (ProductRewardPanel* panel = self.Get()) panel->ShowSpinResult(prize);
        },
        [self] { return self.Get() && self.Get()->IsRewardShown(); });
}

void ProductRewardPanel::ShowSpinResult(const ProductPrize& prize) {
    SetShown(mask, false);
    // The counts changed back in DecideSpin, but the repaint waits until now so the screen does
    // not give the result away early. After a double spin both prizes are already paid, so the
    // first popup refreshes the pieces for both.
    UpdateSpin();
    UpdateRewardUI(prize);
    UpdateMyGift();
}

// ---- Prize popup ------------------------------------------------------------------------------------

bool ProductRewardPanel::IsRewardShown() const {
    const GameObject* popup = rewardPanel.Get();
    return popup && popup->activeSelf();
}

void ProductRewardPanel::UpdateRewardUI(const ProductPrize& prize) {
    AudioManager::PlaySoundStatic("rewardAppear");
    // Keeps the popup from being closed until IAni sets it back to false.
    isShowReward = true;
    SetShown(rewardPanel, true);
    const int product = prize.productID;
    // For a gift the product is already the one inside the box, so the ticker names the contents
    // while the popup still shows the box.
    if (product != ProductRewardCtrl::PRODUCT_GIFT_BOX && product != ProductRewardCtrl::PRODUCT_LUCK) {
        if (FloatMsg* ticker = floatMsg.Get()) ticker->PopText(FloatMsg::GetUserContent(product, prize.zorbitID));
    }
    if (prize.isGift)
        ShowProduct(ProductRewardCtrl::PRODUCT_GIFT_BOX, -1);
    else
        ShowProduct(product, prize.zorbitID);
    // An older IAni left running would clear isShowReward in the middle of the new popup's
    // animation.
    aniCor.Stop();
    aniCor = StartRoutine(IAni(prize));
}

// Takes the prize by value because the routine goes on after the caller's reference has ended.
Routine ProductRewardPanel::IAni(ProductPrize prize) {
    if (AnimationPlayer* ani = rewardAni.Get()) ani->Play("RewardObjAppear");
    co_await WaitSeconds{kPopupStepSeconds};
    // The second step of a gift: the closed box is swapped for what was inside, together with the
    // box animation.
    if (prize.isGift) {
        ShowProduct(prize.productID, prize.zorbitID);
        if (AnimationPlayer* ani = rewardAni.Get()) ani->Play("RewardObjBOX");
    } else if (AnimationPlayer* ani = rewardAni.Get()) {
        ani->Play("RewardObjLoop");
    }
    co_await WaitSeconds{kPopupStepSeconds};
    isShowReward = false;
}

void ProductRewardPanel::ShowProduct(int productID, int zorbitID) {
    // Remembered so that Update can repaint the popup in a new language.
    mShownProduct = productID;
    mShownZorbit = zorbitID;
    const bool points = zorbitID == ZorbitScoreID;
    // A cash id that pays points borrows the picture of the points product; the remembered product
    // stays the original one.
    AdaptProductImage(points ? ProductRewardCtrl::PRODUCT_POINTS : productID);
    if (IsNameless(productID) && zorbitID >= 0)
        UpdateMoneyText(GetMoneyText(zorbitID));
    else
        UpdateMoneyText(NameOf(productID));
}

void ProductRewardPanel::AdaptProductImage(int productID) {
    Image* image = rewardImg.Get();
    // Sprites are stored by product id minus one; an id outside the list leaves the previous
    // picture in place.
    if (!image || productID < 1 || productID > static_cast<int>(productSprList.size())) return;
    image->SetSprite(productSprList[static_cast<size_t>(productID - 1)]);
}

std::string ProductRewardPanel::GetMoneyText(int zorbitID) {
    // Tested before the pool lookup, because points show a name and not a dollar value.
    if (zorbitID == ZorbitScoreID) return NameOf(ProductRewardCtrl::PRODUCT_POINTS);
    if (zorbitID < 1 || zorbitID > static_cast<int>(DataMgr::s_RewardPoolList.size())) return "$0.00";
    return "$" + MoneyFormat::Decimals2(DataMgr::s_RewardPoolList[static_cast<size_t>(zorbitID - 1)].m_Value);
}

void ProductRewardPanel::UpdateMoneyText(const std::string& text) {
    if (Text* t = rewardName.Get()) t->SetText(text);
}

void ProductRewardPanel::OnCloseShowReward() {
    // Ignores the press, without a sound, until both animation steps are over.
    if (isShowReward) return;
    AudioManager::CloseButtonClick();
    SetShown(rewardPanel, false);
}

// ---- Sign-in and tasks ------------------------------------------------------------------------------

void ProductRewardPanel::OnSignToday() {
    ProductRewardCtrl* ctrl = Ctrl();
    if (!ctrl || isShowReward || (spinDraw.Get() && spinDraw->IsSpining())) return;
    const ProductPrize prize = ctrl->TakeSignReward();
    // Product 0 means no sign-in was possible, so nothing is shown or refreshed.
    if (prize.productID == 0) return;
    UpdateSignItem();
    UpdateMyGift();
    UpdateRewardUI(prize);
    // The day's product may be an extra spin, so the spin button is refreshed as well as the
    // pieces.
    UpdateSpin();
    MoveTop();
}

void ProductRewardPanel::ShowTaskResult(int) {
    // Pays nothing: this prize exists only to fill the popup. The task id is not needed, since a
    // task reward is one extra spin whichever task it was; -1 stands for no spin field and no
    // cash.
    UpdateRewardUI({-1, ProductRewardCtrl::PRODUCT_SPIN, false, -1});
    UpdateMyGift();
    UpdateTask();
    UpdateSpin();
    MoveTop();
}

void ProductRewardPanel::MoveTop() {
    // 1 is the top of the scroll range and 0 the bottom.
    if (ScrollRect* s = scroll.Get()) s->SetVerticalNormalizedPosition(1.0f);
}

// ---- Name -------------------------------------------------------------------------------------------

void ProductRewardPanel::OnOpenNamePanel() {
    SetShown(namePanel, true);
    if (InputField* input = nameInput.Get(); input && Ctrl()) input->SetText(Ctrl()->GetUserName());
}

void ProductRewardPanel::OnCloseNamePanel() {
    SetShown(namePanel, false);
}

void ProductRewardPanel::OnChangeName() {
    // The text goes to the controller as typed. UpdateUserName then reads the name back, so the
    // label shows what the controller kept.
    if (InputField* input = nameInput.Get(); input && Ctrl()) Ctrl()->SetUserName(input->text());
    OnCloseNamePanel();
    UpdateUserName();
}

// ---- Home -------------------------------------------------------------------------------------------

void ProductRewardPanel::OnClosePanel() {
    // The screen cannot be left while the selector moves.
    if (SpinDraw* draw = spinDraw.Get(); draw && draw->IsSpining()) return;
    // Set before LoadScene, since this panel belongs to the scene being left; both flags are
    // static and outlive it.
    MainMenu::IsShowProductSceneCloseAni = true;
    // Leaving always leads to the board and starts the next five minutes before a forced show.
    InitScene::bFirstShow = true;
    SceneManager::LoadScene("Init");
}

}  // namespace ProductReward
