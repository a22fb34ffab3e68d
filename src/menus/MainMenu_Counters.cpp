// The HUD's counters and markers, the slot-spin gate, the counting effects and the lucky-draw hint.
#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "board/CoinManager.h"
#include "board/NewSlotMachine.h"
#include "core/GameMain.h"
#include "economy/CoinCtrl.h"
#include "menus/ActivityCoinBtn.h"
#include "menus/MainMenu.h"
#include "menus/NewbieCtrl.h"
#include "menus/NormalMenu.h"
#include "sidegames/CollectKeyPanel.h"
#include "money/ZorbitHelper.h"
#include "platform/clock/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/animation/AnimationPlayer.h"
#include "ui/LanguageCtrl.h"
#include "ui/MessageBox.h"
#include "ui/TextKeys.h"

namespace {

// The two effects test their type against different values: PlayAddCountAni takes 1 as cash and
// the rest as coins, PlayRestCoinAni takes 2 as coins and the rest as cash. A new type value would
// therefore be coins in one and cash in the other.
constexpr int kCashType = 1;
constexpr int kCoinKind = 2;
constexpr float kAddCountSeconds = 1.0f;
constexpr float kLDTipsHiddenSeconds = 90.0f;
constexpr float kLDTipsShownSeconds = 5.0f;
const Color kCashColor{0.36f, 0.57f, 0.27f};
const Color kCoinColor{1.0f, 0.3764f, 0.0f};

CoinCtrl* Wallet() {
    return CoinCtrl::sInstance;
}

void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Hides the button's whole object rather than just disabling presses. As with the object version
// above, a button the scene does not supply is skipped.
void SetShown(Button* button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

}  // namespace

// ---- Refreshers -------------------------------------------------------------------------------------

void MainMenu::UpdateUI() {
    CheckChestState();
    CheckNormalMenuPoint();
    UpdateCoinText();
    UpdateLHJCount();
    // May raise the balance after the text was written two steps earlier; it refreshes the coin
    // text itself after a grant, so the order leaves no stale number.
    TryAddFreeCoin();
    UpdateExp();
    UpdateActivityCoin();
}

void MainMenu::UpdateCoinText() {
    const CoinCtrl* wallet = Wallet();
    if (!wallet) return;
    if (Text* text = curCoinText.Get())
        text->SetText(std::to_string(wallet->curCoinAmount) + " " + LanguageCtrl::GetWordByKey(TextKeys::kCoinBalanceWord));
}

void MainMenu::UpdateExp() {
    const CoinCtrl* wallet = Wallet();
    if (!wallet) return;
    const int need = wallet->GetNeedExp();
    if (Text* text = newLevelText.Get()) text->SetText(std::to_string(wallet->newLevel));
    if (Text* text = expText.Get()) text->SetText(std::to_string(wallet->curExp) + "/" + std::to_string(need));
    // The cast keeps the division in floats: 30 of 120 fills 0.25, where whole numbers would give
    // 0. A need of 0 empties the bar instead of dividing by it.
    if (Image* fill = expFill.Get())
        fill->fillAmount = need > 0 ? std::clamp(static_cast<float>(wallet->curExp) / need, 0.0f, 1.0f) : 0.0f;
}

void MainMenu::UpdateLHJCount() {
    const CoinCtrl* wallet = Wallet();
    if (!wallet) return;
    // showLhjCount remembers whether the counter is on screen, so the appear and disappear
    // animations play only when the count changes between zero and non-zero. Going from 2 to 3
    // changes just the number, which matters because one spin attempt can refresh the counter
    // several times.
    const bool waiting = wallet->lhjCanPlayCount != 0;
    if (waiting && !showLhjCount) {
        if (AnimationPlayer* ani = lhjCountAni.Get()) ani->Play("leftShopBtn_Appear");
        showLhjCount = true;
    } else if (!waiting && showLhjCount) {
        if (AnimationPlayer* ani = lhjCountAni.Get()) ani->Play("leftShopBtn_Disappear");
        showLhjCount = false;
    }
    if (Text* text = lhjCountText.Get()) text->SetText("×" + std::to_string(wallet->lhjCanPlayCount));
}

void MainMenu::UpdateActivityCoin() {
    SetShown(activityCoinBtn.Get(), CoinCtrl::IsUnlockActivity(1));
    ActivityCoinBtn* activity = activityCoinBtn ? activityCoinBtn->gameObject()->GetComponent<ActivityCoinBtn>() : nullptr;
    if (activity) activity->UpdateUI();
    const CoinCtrl* wallet = Wallet();
    // The guide's last overlay comes up only while step 2 is stored and a piece can be thrown, and
    // it waits until the board sweep is over. The check runs with each refresh, so the guide
    // appears at the first one that meets all the conditions.
    if (ActivityCoinBtn::IsCanThrow() && CoinCtrl::IsUnlockActivity(1) && NewbieCtrl::GetNewBieStep() == 2 &&
        wallet && !wallet->IsClearingCourt()) {
        if (NewbieCtrl* guide = NewbieCtrl::sInstance) guide->ShowNewBie3();
    }
}

void MainMenu::CheckBtns() {
    const bool money = GameMain::IsMoneyModel();
    SetShown(redeemBtn.Get(), money);
    SetShown(fruitBtn.Get(), false);
    SetShown(themeBtn.Get(), false);
    SetShown(beerBtn.Get(), false);
    SetShown(normalMenuBtn.Get(), money);
    SetShown(activityCoinBtn.Get(), CoinCtrl::IsUnlockActivity(1));
    SetShown(productBtn.Get(), money);
    CheckNormalMenuPoint();
}

void MainMenu::CheckLevelBtns() {
    // The part of CheckBtns that depends on unlocked activities; the buttons that follow the money
    // model are left as they are.
    SetShown(activityCoinBtn.Get(), CoinCtrl::IsUnlockActivity(1));
    CheckNormalMenuPoint();
}

void MainMenu::CheckNormalMenuPoint() {
    SetShown(menuRedPoint.Get(), NormalMenu::IsHasRedPoint());
}

bool MainMenu::CanOpenAnyChest() {
    for (int level = 1; level <= CollectKeyPanel::kChests; ++level) {
        if (CollectKeyPanel::IsCanGetBox(level)) return true;
    }
    return false;
}

void MainMenu::CheckChestState() {
    SetShown(chestRedPoint.Get(), CanOpenAnyChest());
}

// ---- Slot machine -----------------------------------------------------------------------------------

NewSlotMachine* MainMenu::Machine() const {
    // The machine set in the scene goes before the global one. Both may be absent, so callers must
    // test the result for null.
    if (NewSlotMachine* machine = slotMachine.Get()) return machine;
    return NewSlotMachine::instance;
}

void MainMenu::AddLhjCount() {
    // The chance is counted before StartLHJGame runs, since that gate refuses to spin on a count
    // of 0. If the machine is busy, the chance simply stays in the count for a later attempt.
    if (CoinCtrl* wallet = Wallet()) wallet->AddLHJPlayChance();
    UpdateLHJCount();
    TryAddFreeCoin();
    StartLHJGame();
}

void MainMenu::StartLHJGame() {
    // The flag is static, so the message appears once per process and not once per HUD. It does
    // not stop the attempt: the checks below still run and a spin may start behind the message.
    if (GameMain::IsMoneyModel() && !isShowWaring && ZorbitHelper::IsShowWarning()) {
        isShowWaring = true;
        MessageBox::ShowMessage(LanguageCtrl::GetWordByKey(TextKeys::kCashPrizesRunOut));
    }
    UpdateLHJCount();
    CoinCtrl* wallet = Wallet();
    NewSlotMachine* machine = Machine();
    // Prizes left over with nothing dropping them (a sweep stops the drops, and its end only asks for the
    // next spin) would hold the gate for good: the board drops them first and asks again when done.
    CoinManager* board = CoinManager::sInstance;
    if (wallet && board && (wallet->lhjPopCashAmount > 0 || wallet->lhjPopCoinAmount > 0) &&
        !wallet->IsClearingCourt() && !board->PopRewardTimer.IsRunning()) {
        // Returning here leaves the waiting chance unspent, so the spin can still be started once
        // the left-over prizes are out.
        board->PopReward();
        return;
    }
    // Without a machine the chance stays counted for the next board.
    if (!wallet || !machine || wallet->lhjCanPlayCount <= 0 || wallet->IsLHJInWork() || machine->IsSpin()) return;
    // Past this point the spin is certain to be asked for, so the chance is spent and the label
    // refreshed before the machine starts. Moving these calls above the checks would use up
    // chances without a spin.
    wallet->AddLHJPlayCount();
    wallet->UseLHJPlayChance();
    ++mLhjSpinsStarted;
    UpdateLHJCount();
    // Drawn once and kept, so the reported result and the one the machine spins to are the same.
    const int result = wallet->GetLHJPoolID();
    GameMain::Upload103("push_slot", std::to_string(result), "", "1");
    machine->Spin(result);
}

// ---- Counting effects -------------------------------------------------------------------------------

void MainMenu::PlayAddCountAni(int type, float value) {
    GameObject* original = addCoinAni.Get();
    if (!original) return;
    // The scene's label serves as a template and is never changed itself; each call works on a
    // fresh copy under the same parent, so several can float at once.
    GameObject* label = Object::Instantiate(*original, original->transform()->parent());
    if (!label) return;
    label->SetActive(true);
    if (Text* text = label->GetComponentInChildren<Text>()) {
        // Cash keeps its decimals, so 2.5 reads "+2.5"; coins are cut toward zero, so 2.9 reads
        // "+2".
        text->SetText(type == kCashType ? fmt::format("+{}", value)
                                        : "+" + std::to_string(static_cast<long long>(std::trunc(value))));
        text->color = type == kCashType ? kCashColor : kCoinColor;
    }
    if (RectTransform* rect = label->GetComponent<RectTransform>())
        rect->anchoredPosition = {static_cast<float>(Random::Range(-300, 300)), static_cast<float>(Random::Range(-400, 0))};
    // The label may be gone before the second is up, for example with its parent. The handle then
    // gives null and the destroy is skipped, where a raw pointer would dangle.
    Handle<GameObject> copy(label);
    Invoke(
        [copy] {
            if (GameObject* shown = copy.Get()) Object::Destroy(shown);
        },
        kAddCountSeconds);
}

void MainMenu::PlayRestCoinAni(int type, int amount) {
    AnimationPlayer* ani = restCoinAni.Get();
    if (amount <= 0) {
        if (ani) ani->gameObject()->SetActive(false);
        return;
    }
    const Color color = type == kCoinKind ? kCoinColor : kCashColor;
    for (const Handle<Text>& text : restCoinText) {
        if (Text* t = text.Get()) t->color = color;
    }
    // Index into restCoinSpr, which lists the cash icon first and the coin icon second. With a
    // shorter list the icon keeps its present sprite.
    const std::size_t icon = type == kCoinKind ? 1 : 0;
    if (Image* image = restCoinIcon.Get(); image && icon < restCoinSpr.size()) image->SetSprite(restCoinSpr[icon]);
    // An earlier call with an amount of 0 may have hidden the counter, so it is shown again before
    // its animation plays.
    if (ani) ani->gameObject()->SetActive(true);
    if (!restCoinText.empty() && restCoinText[0]) restCoinText[0]->SetText("×" + std::to_string(amount));
    // The second text holds the number that follows the first: for 5 pieces left the two read "×5"
    // and "×4". At the last piece it reads "×0".
    if (restCoinText.size() > 1 && restCoinText[1]) restCoinText[1]->SetText("×" + std::to_string(amount - 1));
    if (ani) ani->Play("counting");
}

// ---- Lucky-draw hint --------------------------------------------------------------------------------

void MainMenu::HideLDBtnTips() {
    SetShown(ldTips.Get(), false);
    if (Button* button = ldBtn.Get()) {
        if (auto* ani = button->GetComponent<AnimationPlayer>()) ani->Stop();
    }
    // This and ShowLDBtnTips schedule each other, so a single call keeps the hint cycling for
    // good. Calling either one again while the cycle runs adds a second chain of timers beside the
    // first.
    Invoke([this] { ShowLDBtnTips(); }, kLDTipsHiddenSeconds);
}

void MainMenu::ShowLDBtnTips() {
    SetShown(ldTips.Get(), true);
    if (Button* button = ldBtn.Get()) {
        if (auto* ani = button->GetComponent<AnimationPlayer>(); ani && ani->HasState("nextCoinBtn_full"))
            ani->Play("nextCoinBtn_full");
    }
    Invoke([this] { HideLDBtnTips(); }, kLDTipsShownSeconds);
}

// ---- Helpers ----------------------------------------------------------------------------------------

std::string MainMenu::GetLeftTimeStr(int restSecond) {
    // 75 gives "01:15", 3599 gives "59:59" and 3600 gives "01:00:00". Hours do not roll over into
    // days, so 90000 gives "25:00:00".
    const int seconds = restSecond % 60;
    if (restSecond < 3600) return fmt::format("{:02}:{:02}", restSecond % 3600 / 60, seconds);
    return fmt::format("{:02}:{:02}:{:02}", restSecond / 3600, restSecond % 3600 / 60, seconds);
}
