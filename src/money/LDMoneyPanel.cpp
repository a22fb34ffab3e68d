/*
 * Shows cash and points on two buttons and sends reward icons flying towards them. Awake wires the
 * clicks, and Start sets up the icon pool before it subscribes to balance answers. Balance answers
 * and flights both end in UpdateGoldInfo, which reads the balances afresh, so no amount is kept
 * here.
 */
#include "money/LDMoneyPanel.h"

#include "core/PropCtrl.h"
#include "luckydraw/LuckyDrawMenu.h"
#include "money/BalanceObservers.h"
#include "money/CashOutPanel.h"
#include "money/LocalZorbit.h"
#include "money/MoneyFormat.h"
#include "money/ZorbitHelper.h"
#include "money/ZorbitSDK.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "ui/AudioManager.h"

LDMoneyPanel* LDMoneyPanel::sInstance = nullptr;

namespace {

constexpr int kCashKind = 1;

// A missing button gives null, and so an empty flight target, instead of a dereference.
GameObject* ObjectOf(const Handle<Button>& button) {
    return button ? button->gameObject() : nullptr;
}

}  // namespace

void LDMoneyPanel::Read(const ComponentData& data) {
    coinText = data.GetRef<Text>("coinText");
    moneyText = data.GetRef<Text>("moneyText");
    coinBtn = data.GetRef<Button>("coinBtn");
    moneyBtn = data.GetRef<Button>("moneyBtn");
    flyCloneEffect = data.GetObjectRef("flyCloneEffect");
    flyCloneEffect2 = data.GetObjectRef("flyCloneEffect2");
}

void LDMoneyPanel::Awake() {
    sInstance = this;
    for (const auto& [button, part] : {std::pair{moneyBtn, CashOutPanel::kCashPart},
                                        std::pair{coinBtn, CashOutPanel::kPointsPart}}) {
        if (Button* b = button.Get()) {
            // The part is copied into the listener, since the loop's variables are gone by the
            // time of a click.
            b->onClick.AddListener([this, part = part] {
                AudioManager::NormalButtonClick();
                OnOpenZorbit(part);
            });
        }
    }
}

void LDMoneyPanel::Start() {
    flyPool.SetKind(kCashKind, flyCloneEffect, Handle<GameObject>(ObjectOf(moneyBtn)));
    flyPool.SetKind(kPointsType, flyCloneEffect2 ? flyCloneEffect2 : flyCloneEffect,
                    Handle<GameObject>(ObjectOf(coinBtn)));
    // The observers outlive the bar; they reach it through a handle.
    WatchBalances([self = Handle<LDMoneyPanel>(this)](bool success) {
        if (LDMoneyPanel* panel = self.Get()) panel->UpdateValue(success);
    });
    UpdateGoldInfo();
}

void LDMoneyPanel::OnDisable() {
    flyPool.HideAll();
}

void LDMoneyPanel::OnDestroy() {
    // Another bar may already have taken the slot in its Awake; it must not be cleared then.
    if (sInstance == this) sInstance = nullptr;
}

void LDMoneyPanel::UpdateGoldInfo() {
    const bool local = PropCtrl::IsSuperVersion3();
    const LocalZorbit* ledger = LocalZorbit::Instance();
    // The ledger counts dollars, so its cash is converted to the player's currency; the service's
    // cash already is in it. With no ledger both amounts show as 0.
    const double gold = local ? ZorbitHelper::GetLocalMoney(ledger ? ledger->GetCash() : 0.0) : ZorbitSDK::GetCash();
    const int points = local ? (ledger ? ledger->GetCoin() : 0) : ZorbitSDK::GetCoin();
    if (Text* text = moneyText.Get()) text->SetText(ZorbitHelper::GetMoneyFlag() + MoneyFormat::LuckyDrawMoney(gold));
    if (Text* text = coinText.Get()) text->SetText(MoneyFormat::N0(static_cast<int64_t>(points)));
}

// The flag is ignored: after a failed answer the last known balances are simply drawn again.
void LDMoneyPanel::UpdateValue(bool) {
    UpdateGoldInfo();
}

void LDMoneyPanel::OnOpenZorbit(int goalPart) {
    LuckyDrawMenu* menu = LuckyDrawMenu::sInstance;
    if (!menu || menu->IsInSpining()) return;
    if (CashOutPanel* panel = menu->cashOutPanel.Get()) panel->ShowPart(goalPart);
}

void LDMoneyPanel::FlyEffect(Vector2 startPosition, int type, float delay) {
    flyPool.Fly(*this, type == kPointsType ? kPointsType : kCashKind, startPosition, delay);
    // Runs as soon as Fly returns; the texts do not wait for the delay.
    UpdateGoldInfo();
}
