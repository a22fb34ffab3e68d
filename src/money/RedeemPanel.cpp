/*
 * Shows progress towards the redeem goals and sends each button to its screen. Start wires every
 * click to play a sound and then run one action; UpdateUI rewrites the three texts when called or
 * when the "UpdateUI" message arrives. The cash and gift card actions report the click, may divert
 * to the goal panel when the balance is short, and otherwise ask the service for its screen.
 */
#include "money/RedeemPanel.h"

#include <string>

#include "core/GameMain.h"
#include "core/PropCtrl.h"
#include "economy/CoinCtrl.h"
#include "menus/MainMenu.h"
#include "money/CompanySDKInterfacesZorbit.h"
#include "money/LocalZorbit.h"
#include "money/MoneyBalances.h"
#include "money/MoneyFormat.h"
#include "money/ZorbitHelper.h"
#include "money/ZorbitSDK.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "ui/AudioManager.h"
#include "ui/LanguageCtrl.h"
#include "ui/MessageBox.h"
#include "ui/TextKeys.h"

namespace {

// The service's screens are left with a balance refresh: the player may have cashed out.
void RefreshBalance() {
    // No callback is given, so the answer is heard through the SDK's standing observer.
    if (ZorbitSDK* sdk = ZorbitSDK::Instance()) sdk->UpdateUserInfo({});
}

void SetText(const Handle<Text>& text, const std::string& value) {
    if (Text* t = text.Get()) t->SetText(value);
}

}  // namespace

void RedeemPanel::Read(const ComponentData& data) {
    closeBtn = data.GetRef<Button>("closeBtn");
    coinBtn = data.GetRef<Button>("coinBtn");
    cashBtn = data.GetRef<Button>("cashBtn");
    luckyBtn = data.GetRef<Button>("luckyBtn");
    fruitBtn = data.GetRef<Button>("fruitBtn");
    coinProgressText = data.GetRef<Text>("coinProgressText");
    cashProgressText = data.GetRef<Text>("cashProgressText");
    fruitProgressText = data.GetRef<Text>("fruitProgressText");
    // Start does not fill the progress texts, so they need this message or a direct UpdateUI call.
    // The message's text is ignored.
    RegisterMessageHandler("UpdateUI", [this](const std::string&) { UpdateUI(); });
}

void RedeemPanel::Start() {
    if (Button* b = closeBtn.Get()) {
        b->onClick.AddListener([this] {
            AudioManager::CloseButtonClick();
            OnClosePanel();
        });
    }
    const std::pair<Handle<Button>*, void (RedeemPanel::*)()> actions[] = {
        {&coinBtn, &RedeemPanel::OnOpenGiftCard},
        {&cashBtn, &RedeemPanel::OnOpenZorbit},
        {&luckyBtn, &RedeemPanel::OnFakeOpenZorbit},
        {&fruitBtn, &RedeemPanel::OnShowFruitView},
    };
    for (const auto& [button, action] : actions) {
        if (Button* b = button->Get()) {
            b->onClick.AddListener([this, action = action] {
                AudioManager::NormalButtonClick();
                (this->*action)();
            });
        }
    }
}

void RedeemPanel::UpdateUI() {
    const MoneyBalances balances = MoneyBalances::Current();
    // The goal is an int, which converts equally well to both N0 overloads; without the int64_t
    // the call would be ambiguous.
    SetText(coinProgressText, MoneyFormat::N0(balances.points) + "/" + MoneyFormat::N0(int64_t{kPointsGoal}));
    // The dollar goal is converted to the player's currency: at 5 units per dollar, cash of 250
    // reads "250.00/500.00".
    SetText(cashProgressText,
            MoneyFormat::F2(balances.cash) + "/" + MoneyFormat::F2(ZorbitHelper::GetLocalMoney(kCashGoalDollars)));
    const int fruits = CoinCtrl::sInstance ? CoinCtrl::sInstance->GetCollectFruitAmount() : 0;
    SetText(fruitProgressText, std::to_string(fruits) + "/" + std::to_string(kFruitGoal));
}

void RedeemPanel::OnOpenZorbit() {
    GameMain::Upload103("push_cashout_click", "2", "", "");
    if (PropCtrl::IsSuperVersion3()) {
        // The ledger is checked before the balance is read, so whatever that check changes is
        // counted. This comparison is in dollars, unlike the progress text: 99.99 leads to the
        // goal panel's cash part, exactly 100 goes on to the service.
        if (LocalZorbit* ledger = LocalZorbit::Instance()) ledger->CheckCashState();
        if (ZorbitHelper::GetMyMoneyUS() < kCashGoalDollars) {
            if (MainMenu::sInstance) MainMenu::sInstance->ShowCashOutPanel(1);
            return;
        }
    }
    // Tested only after the goal branch, so the goal panel opens even while the service is not
    // ready.
    if (!CompanySDKInterfacesZorbit::IsSDKReady()) return;
    if (ZorbitSDK* sdk = ZorbitSDK::Instance()) sdk->OpenCashOut(RefreshBalance);
}

void RedeemPanel::OnOpenGiftCard() {
    GameMain::Upload103("push_cashout_click", "1", "", "");
    if (PropCtrl::IsSuperVersion3()) {
        if (LocalZorbit* ledger = LocalZorbit::Instance()) ledger->CheckCashState();
        // 8,999,999 points lead to the goal panel's points part; 9,000,000 go on to the service.
        if (ZorbitSDK::GetCoin() < kPointsGoal) {
            if (MainMenu::sInstance) MainMenu::sInstance->ShowCashOutPanel(2);
            return;
        }
    }
    if (!CompanySDKInterfacesZorbit::IsSDKReady()) return;
    if (ZorbitSDK* sdk = ZorbitSDK::Instance()) sdk->OpenGiftCard(RefreshBalance);
}

// Cash-out is not open from here yet; the player hears what to do meanwhile.
void RedeemPanel::OnFakeOpenZorbit() {
    GameMain::Upload103("push_cashout_click", "3", "", "");
    MessageBox::ShowMessage(LanguageCtrl::GetWordByKey(TextKeys::kKeepCollecting));
}

void RedeemPanel::OnShowFruitView() {
    GameMain::Upload103("push_cashout_click", "4", "", "");
    if (MainMenu::sInstance) MainMenu::sInstance->OpenFruitPanel();
}

void RedeemPanel::OnClosePanel() {
    // Hidden, not destroyed, so the click listeners are still in place when the panel is shown
    // again.
    gameObject()->SetActive(false);
}
