/*
 * Presents a won prize, has it credited and counts it, all within ShowReward. The credit goes to
 * the local ledger or to the remote service, and the result returns through a callback that finds
 * the panel by sInstance. OnClickOk then hides the panel, asks the service to update the user info
 * and starts the money flight, using the prize type ShowReward left in rewardType.
 */
#include "luckydraw/LDGetRewardPanel.h"

#include <cmath>

#include "ads/NetErrorPanel.h"
#include "core/PropCtrl.h"
#include "luckydraw/CLDRewardPool.h"
#include "luckydraw/DigitSpr.h"
#include "luckydraw/LDDataCtrl.h"
#include "money/LDMoneyPanel.h"
#include "money/LocalZorbit.h"
#include "money/ZorbitSDK.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/animation/AnimationPlayer.h"
#include "ui/AudioManager.h"

LDGetRewardPanel* LDGetRewardPanel::sInstance = nullptr;

namespace {

// The ledger's source number for prizes of the lucky-draw table.
constexpr int kLuckyDrawSource = 2;

void Show(const Handle<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void LDGetRewardPanel::Read(const ComponentData& data) {
    panel = data.GetObjectRef("panel");
    ani = data.GetRef<AnimationPlayer>("ani");
    cashPart = data.GetObjectRef("cashPart");
    coinPart = data.GetObjectRef("coinPart");
    cashDigit = data.GetRef<DigitSpr>("cashDigit");
    coinDigit = data.GetRef<DigitSpr>("coinDigit");
    okBtn = data.GetRef<Button>("okBtn");
}

void LDGetRewardPanel::Awake() {
    sInstance = this;
    if (Button* ok = okBtn.Get()) {
        ok->onClick.AddListener([this] {
            AudioManager::NormalButtonClick();
            OnClickOk();
        });
    }
    Show(panel, false);
}

void LDGetRewardPanel::OnDestroy() {
    // Clears the pointer only if it is still this panel's, so a panel that woke later stays
    // reachable.
    if (sInstance == this) sInstance = nullptr;
}

bool LDGetRewardPanel::IsShown() const {
    const GameObject* shown = panel.Get();
    return shown && shown->activeInHierarchy();
}

void LDGetRewardPanel::ShowReward(int rewardID, int type, float value) {
    Show(panel, true);
    if (AnimationPlayer* player = ani.Get(); player && player->HasState("GetReward")) player->Play("GetReward");
    Show(cashPart, false);
    Show(coinPart, false);
    // Kept for OnClickOk, which passes it to the money bar's flight.
    rewardType = type;
    if (type == CLDRewardPool::kCashType) {
        Show(cashPart, true);
        if (DigitSpr* digits = cashDigit.Get()) digits->SetNumber(value);
    } else {
        Show(coinPart, true);
        // Coins are shown whole, cut and not rounded: 12.9 shows as 12. Cash above keeps its
        // fraction.
        if (DigitSpr* digits = coinDigit.Get()) digits->SetNumber(static_cast<int>(std::trunc(value)));
    }
    ++prizesShown;

    // Credited and counted in this frame, which the store commits as one: a game killed now has either
    // both or neither.
    const auto callback = [](bool success, const std::optional<RewardInCustomEvent>& reward) {
        // Goes through sInstance instead of capturing this, since the answer may arrive after the
        // panel is destroyed; a failure is then still reported to the player.
        if (sInstance) sInstance->OnLaunchBack(success, reward);
        else if (!success) NetErrorPanel::ShowPanel();
    };
    if (PropCtrl::IsSuperVersion3()) {
        if (LocalZorbit* ledger = LocalZorbit::Instance()) ledger->LaunchEvent(rewardID, callback, kLuckyDrawSource);
    } else if (ZorbitSDK* service = ZorbitSDK::Instance()) {
        service->LaunchEvent(rewardID, callback);
    }
    // The count is raised here without waiting for the callback. Ids outside 19 to 59 are only
    // logged there and not counted.
    LDDataCtrl::GetRewardID(rewardID);
}

void LDGetRewardPanel::OnLaunchBack(bool bSuccess, const std::optional<RewardInCustomEvent>&) {
    if (!bSuccess) NetErrorPanel::ShowPanel();
}

void LDGetRewardPanel::OnClickOk() {
    Show(panel, false);
    if (ZorbitSDK* service = ZorbitSDK::Instance()) service->UpdateUserInfo(nullptr);
    LDMoneyPanel* bar = LDMoneyPanel::sInstance;
    // The flight starts at the centre of the OK button; without a money bar or a button there is
    // none.
    if (const Button* ok = okBtn.Get(); bar && ok)
        bar->FlyEffect(RewardFlyPool::CanvasCentre(*ok->gameObject()), rewardType, 0.0f);
}
