/*
 * Shows how far the player is towards one of three cash-out goals: cash, points or fruits. A part
 * number, from the "UpdateUI" message or from ShowPart, reaches UpdateUI, which hides all three
 * parts and lets the matching Show method switch its own back on. Each of those fills in the
 * reward, the description, the current amount and a progress bar, reading the balances anew, so
 * nothing is cached between showings.
 */
#include "money/CashOutPanel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "economy/CoinCtrl.h"
#include "money/MoneyBalances.h"
#include "money/MoneyFormat.h"
#include "money/RedeemPanel.h"
#include "money/ZorbitHelper.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/AudioManager.h"
#include "ui/LanguageCtrl.h"
#include "ui/TextKeys.h"

namespace {

void SetText(const Handle<Text>& text, const std::string& value) {
    if (Text* t = text.Get()) t->SetText(value);
}
// A balance past its goal gives a fraction such as 1.2, which is held at 1 so that the bar just
// stays full.
void SetFill(const Handle<Image>& image, double fraction) {
    if (Image* i = image.Get()) i->fillAmount = static_cast<float>(std::clamp(fraction, 0.0, 1.0));
}
// Cuts the fraction off instead of rounding: 1234.9 becomes "1234".
std::string Whole(double value) {
    return std::to_string(static_cast<long long>(std::trunc(value)));
}

}  // namespace

void CashOutPanel::Read(const ComponentData& data) {
    closeBtn = data.GetRef<Button>("closeBtn");
    cashPart = data.GetObjectRef("cashPart");
    coinPart = data.GetObjectRef("coinPart");
    fruitPart = data.GetObjectRef("fruitPart");
    cashMaxText = data.GetRef<Text>("cashMaxText");
    coinMaxText = data.GetRef<Text>("coinMaxText");
    fruitMaxText = data.GetRef<Text>("fruitMaxText");
    cashDescText = data.GetRef<Text>("cashDescText");
    coinDescText = data.GetRef<Text>("coinDescText");
    fruitDescText = data.GetRef<Text>("fruitDescText");
    curCashText = data.GetRef<Text>("curCashText");
    curCoinText = data.GetRef<Text>("curCoinText");
    fruitText = data.GetRef<Text>("fruitText");
    cashProgress = data.GetRef<Image>("cashProgress");
    coinProgress = data.GetRef<Image>("coinProgress");
    fruitProgress = data.GetRef<Image>("fruitProgress");
    RegisterMessageHandler("UpdateUI", [this](const std::string& argument) {
        int part = 0;
        // from_chars throws nothing and leaves part at 0 when the argument is empty or does not
        // begin with a number.
        std::from_chars(argument.data(), argument.data() + argument.size(), part);
        UpdateUI(part);
    });
}

void CashOutPanel::Start() {
    if (Button* b = closeBtn.Get()) {
        b->onClick.AddListener([this] {
            AudioManager::NormalButtonClick();
            OnClosePanel();
        });
    }
}

void CashOutPanel::UpdateUI(int showPart) {
    // Hiding everything first keeps a part from an earlier showing from staying visible beside the
    // new one; a number that matches no part leaves all three hidden.
    for (Handle<GameObject>* part : {&cashPart, &coinPart, &fruitPart}) {
        if (GameObject* object = part->Get()) object->SetActive(false);
    }
    if (showPart == kCashPart) ShowCash();
    if (showPart == kPointsPart) ShowPoints();
    if (showPart == kFruitPart) ShowFruits();
}

// Activates the panel as well, which UpdateUI alone does not do.
void CashOutPanel::ShowPart(int showPart) {
    gameObject()->SetActive(true);
    UpdateUI(showPart);
}

void CashOutPanel::ShowCash() {
    if (GameObject* part = cashPart.Get()) part->SetActive(true);
    const std::string flag = ZorbitHelper::GetMoneyFlag();
    // The same goal text goes into the label and the description, so the two cannot differ.
    const std::string goal = flag + Whole(ZorbitHelper::GetLocalMoney(RedeemPanel::kCashGoalDollars));
    SetText(cashMaxText, goal);
    std::string desc = LanguageCtrl::GetWordByKey(TextKeys::kCashGoal);
    // Only the first placeholder is replaced, and a translation without one is shown as it stands.
    if (std::size_t at = desc.find(TextKeys::kMoneyPlaceholder); at != std::string::npos)
        desc.replace(at, TextKeys::kMoneyPlaceholder.size(), goal);
    SetText(cashDescText, desc);
    // The balance the money bar shows, so the two agree for players booked by the service too.
    const double cash = MoneyBalances::Current().cash;
    SetText(curCashText, flag + MoneyFormat::Plain(cash));
    // Divides by the converted goal before its fraction is cut off, so the bar can differ very
    // slightly from the printed goal.
    SetFill(cashProgress, cash / ZorbitHelper::GetLocalMoney(RedeemPanel::kCashGoalDollars));
}

void CashOutPanel::ShowPoints() {
    if (GameObject* part = coinPart.Get()) part->SetActive(true);
    SetText(coinMaxText, ZorbitHelper::GetMoneyFlag() + MoneyFormat::Plain(ZorbitHelper::GetLocalMoney(2)));
    SetText(coinDescText, LanguageCtrl::GetWordByKey(TextKeys::kPointsGoal));
    const double points = MoneyBalances::Current().points;
    SetText(curCoinText, MoneyFormat::N0(points));
    SetFill(coinProgress, static_cast<double>(points) / RedeemPanel::kPointsGoal);
}

void CashOutPanel::ShowFruits() {
    if (GameObject* part = fruitPart.Get()) part->SetActive(true);
    SetText(fruitMaxText, ZorbitHelper::GetMoneyFlag() + Whole(ZorbitHelper::GetLocalMoney(1000)));
    SetText(fruitDescText, LanguageCtrl::GetWordByKey(TextKeys::kFruitGoal));
    // Without a CoinCtrl the count is 0, so the part still shows a valid "0/goal" text and an
    // empty bar.
    const int fruits = CoinCtrl::sInstance ? CoinCtrl::sInstance->GetCollectFruitAmount() : 0;
    SetText(fruitText, std::to_string(fruits) + "/" + std::to_string(RedeemPanel::kFruitGoal));
    // The cast makes this a floating-point division, so half the fruits fill half the bar.
    SetFill(fruitProgress, static_cast<double>(fruits) / RedeemPanel::kFruitGoal);
}

// Only hides the object; the texts and bars keep their last values until the next UpdateUI.
void CashOutPanel::OnClosePanel() {
    gameObject()->SetActive(false);
}
