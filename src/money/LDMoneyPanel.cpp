#include "money/LDMoneyPanel.h"

#include "core/PropCtrl.h"
#include "luckydraw/LuckyDrawMenu.h"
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

// The observers outlive the screen; they reach the bar only while it is there.
void UpdateIfShown(bool success) {
    if (LDMoneyPanel::sInstance) LDMoneyPanel::sInstance->UpdateValue(success);
}

}  // namespace

void LDMoneyPanel::Read(const ComponentData& data) {
    coinText = data.GetRef<Text>("coinText");
    moneyText = data.GetRef<Text>("moneyText");
    coinBtn = data.GetRef<Button>("coinBtn");
    moneyBtn = data.GetRef<Button>("moneyBtn");
    flyCloneEffect = data.GetObjectRef("flyCloneEffect");
}

void LDMoneyPanel::Awake() {
    sInstance = this;
    for (const Handle<Button>& button : {coinBtn, moneyBtn}) {
        if (Button* b = button.Get()) {
            b->onClick.AddListener([this] {
                AudioManager::NormalButtonClick();
                OnOpenZorbit();
            });
        }
    }
}

void LDMoneyPanel::Start() {
    if (GameObject* effect = flyCloneEffect.Get()) effect->SetActive(false);
    ZorbitSDK* service = ZorbitSDK::Instance();
    if (PropCtrl::IsSuperVersion3()) {
        if (LocalZorbit* ledger = LocalZorbit::Instance()) ledger->SetUpdateUserStaticAction(UpdateIfShown);
        if (service) {
            service->SetUpdateUserStaticAction([](bool) {
                if (LocalZorbit* ledger = LocalZorbit::Instance()) ledger->CheckCashState();
            });
        }
    } else if (service) {
        service->SetUpdateUserStaticAction(UpdateIfShown);
    }
    UpdateGoldInfo();
}

void LDMoneyPanel::OnDestroy() {
    if (sInstance == this) sInstance = nullptr;
}

void LDMoneyPanel::UpdateGoldInfo() {
    const bool local = PropCtrl::IsSuperVersion3();
    const LocalZorbit* ledger = LocalZorbit::Instance();
    const double gold = local ? ZorbitHelper::GetLocalMoney(ledger ? ledger->GetCash() : 0.0) : ZorbitSDK::GetCash();
    const int points = local ? (ledger ? ledger->GetCoin() : 0) : ZorbitSDK::GetCoin();
    if (Text* text = moneyText.Get()) text->SetText(ZorbitHelper::GetMoneyFlag() + MoneyFormat::LuckyDrawMoney(gold));
    if (Text* text = coinText.Get()) text->SetText(MoneyFormat::N0(static_cast<int64_t>(points)));
}

void LDMoneyPanel::UpdateValue(bool) {
    UpdateGoldInfo();
}

void LDMoneyPanel::OnOpenZorbit() {
    if (LuckyDrawMenu::sInstance && LuckyDrawMenu::sInstance->IsInSpining()) return;
    if (ZorbitSDK* service = ZorbitSDK::Instance()) service->OpenDetail([] {});
}

void LDMoneyPanel::FlyEffect(Vector2, int, float) {
    // The fly-in comes with the board's money bar, which this bar shares; until then the balance texts
    // change at once.
    UpdateGoldInfo();
}
