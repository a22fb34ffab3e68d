/*
 * Shows the balances from MoneyBalances::Current and hands won-reward icons to a RewardFlyPool.
 * Awake publishes the bar; Start then registers both icon kinds, hooks up the buttons, watches for
 * balance changes and paints the first values. A flight asked for before Start finds no registered
 * kind and is refused. Later balance answers arrive through UpdateValue, which repaints the texts
 * but leaves button visibility alone.
 */
#include "money/MoneyPanel.h"

#include "board/CoinManager.h"
#include "core/GameMain.h"
#include "core/PropCtrl.h"
#include "menus/MainMenu.h"
#include "money/BalanceObservers.h"
#include "money/CashOutPanel.h"
#include "money/LocalZorbit.h"
#include "money/MoneyBalances.h"
#include "money/MoneyFormat.h"
#include "money/ZorbitSDK.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "ui/AudioManager.h"

MoneyPanel* MoneyPanel::s_Instance = nullptr;
// A reference to s_Instance, not a second pointer, so setting or clearing one name changes both.
MoneyPanel*& MoneyPanel::sInstance = MoneyPanel::s_Instance;

namespace {
constexpr int kCashType = 1;
}

void MoneyPanel::Read(const ComponentData& data) {
    coinText = data.GetRef<Text>("coinText");
    cashText = data.GetRef<Text>("cashText");
    coinBtn = data.GetRef<Button>("coinBtn");
    cashBtn = data.GetRef<Button>("cashBtn");
    flyCloneEffect = data.GetObjectRef("flyCloneEffect");
    flyCloneEffect2 = data.GetObjectRef("flyCloneEffect2");
    coinBtnPos = data.GetObjectRef("coinBtnPos");
    cashBtnPos = data.GetObjectRef("cashBtnPos");
    startTrans = data.GetObjectRef("startTrans");
}

void MoneyPanel::Awake() {
    s_Instance = this;
}

void MoneyPanel::Start() {
    s_Instance = this;
    flyPool.SetKind(kPointsType, flyCloneEffect, coinBtnPos);
    flyPool.SetKind(kCashType, flyCloneEffect2, cashBtnPos);
    for (const auto& [button, part] : {std::pair{&cashBtn, CashOutPanel::kCashPart},
                                        std::pair{&coinBtn, CashOutPanel::kPointsPart}}) {
        if (Button* b = button->Get()) {
            // The part number is copied into the listener because the list this loop walks is gone
            // by the time of a click.
            b->onClick.AddListener([this, part = part] {
                AudioManager::NormalButtonClick();
                OnOpenZorbit(part);
            });
        }
    }
    // Observers outlive the bar (they belong to run-long objects), so they reach it through a handle.
    Handle<MoneyPanel> self(this);
    auto update = [self](bool success) {
        if (MoneyPanel* panel = self.Get()) panel->UpdateValue(success);
    };
    WatchBalances(update);
    UpdateGoldInfo();
    UpdateUserType();
}

// Icons stopped with the bar go back to the pool hidden; nothing is left half-way across the screen.
void MoneyPanel::OnDisable() {
    flyPool.HideAll();
}

void MoneyPanel::OnDestroy() {
    // A newer bar may already have taken the slot, and clearing it unconditionally would lose that
    // one.
    if (s_Instance == this) s_Instance = nullptr;
}

// With the flag "$", cash of 12345.6 shows as "$12.35k" and cash of 7 as "$7", while 12345 points
// show in full as "12,345".
void MoneyPanel::UpdateGoldInfo() {
    const MoneyBalances balances = MoneyBalances::Current();
    if (Text* text = cashText.Get())
        text->SetText(ZorbitSDK::GetCurrencyFlag() + MoneyFormat::BoardMoney(balances.cash));
    if (Text* text = coinText.Get()) text->SetText(MoneyFormat::N0(balances.points));
}

void MoneyPanel::UpdateValue(bool success) {
    // A failed answer leaves the last texts standing.
    if (!success) return;
    UpdateGoldInfo();
    if (CoinManager::sInstance) CoinManager::sInstance->CheckNewTheme();
}

void MoneyPanel::UpdateUserType() {
    SetButtonsShown(GameMain::IsMoneyModel());
}
// Asks for the user type again instead of forcing the buttons on, so they stay hidden for a player
// who is not a money user.
void MoneyPanel::ShowSelf() {
    SetButtonsShown(GameMain::IsMoneyModel());
}
void MoneyPanel::HideSelf() {
    SetButtonsShown(false);
}

void MoneyPanel::SetButtonsShown(bool shown) {
    for (Handle<Button>* button : {&coinBtn, &cashBtn}) {
        if (Button* b = button->Get()) b->gameObject()->SetActive(shown);
    }
}

void MoneyPanel::OnOpenZorbit(int goalPart) {
    if (MainMenu::sInstance) MainMenu::sInstance->ShowCashOutPanel(goalPart);
}

void MoneyPanel::FlyEffect(int type, float delay) {
    const GameObject* start = startTrans.Get();
    FlyEffect(start ? RewardFlyPool::CanvasCentre(*start) : Vector2{}, type, delay);
}

void MoneyPanel::FlyEffect(Vector2 startPosition, int type, float delay) {
    if (!flyCloneEffect) return;
    // Turning every other type into kCashType keeps to the two kinds Start registered; Fly refuses
    // a kind it does not know.
    flyPool.Fly(*this, type == kPointsType ? kPointsType : kCashType, startPosition, delay);
}
