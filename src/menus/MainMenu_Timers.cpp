// Free coins and the board items' cooldown texts.
//
// Free coins: while the purse holds fewer than MinCoinAmount coins, one comes every AddOneCoinSecond
// seconds, never past MinCoinAmount. The start of the running interval is kept in the store, so time spent
// away from the board (another scene, the game closed) counts: each HUD once adds what accrued meanwhile,
// and the Routine catches up on a late step (the game was paused) by paying every interval that passed.
// All times are trusted-clock times, so moving the device clock changes nothing.
#include <algorithm>
#include <limits>
#include <string>

#include "core/GameMain.h"
#include "economy/CoinCtrl.h"
#include "menus/MainMenu.h"
#include "platform/clock/TimeSpan.h"
#include "platform/clock/TrustedClock.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PrefsEncoding.h"
#include "platform/store/PrefsStore.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "ui/LanguageCtrl.h"
#include "ui/TextKeys.h"

namespace {

constexpr float kTimerStep = 0.3f;
constexpr int kFreeCoinStatistic = 1;

std::string Replace(std::string text, const std::string& placeholder, const std::string& value) {
    if (const auto at = text.find(placeholder); at != std::string::npos) text.replace(at, placeholder.size(), value);
    return text;
}

// Coins the free-coin timer may still give, reckoned in a width where a purse at the int limit cannot
// wrap, and at most what one grant can carry.
long long FreeCoinRoom(const CoinCtrl& wallet) {
    const long long room = static_cast<long long>(MainMenu::MinCoinAmount) - wallet.curCoinAmount;
    return std::clamp<long long>(room, 0, std::numeric_limits<int>::max());
}

void GrantFreeCoins(CoinCtrl& wallet, int coins) {
    wallet.AddCoin(coins);
    GameMain::Upload103("push_coins_get", std::to_string(kFreeCoinStatistic), "", "");
}

}  // namespace

void MainMenu::TryAddFreeCoin() {
    CoinCtrl* wallet = CoinCtrl::sInstance;
    if (!wallet) return;
    if (wallet->curCoinAmount < MinCoinAmount && !firstTryAdd) {
        firstTryAdd = true;
        if (const auto start = PrefsEncoding::FindTime(kFreeCoinRefreshKey)) {
            const long long seconds = static_cast<long long>((TrustedClock::Now() - *start).TotalSeconds());
            const long long accrued = seconds < 1 ? 0 : seconds / AddOneCoinSecond;
            const int add = static_cast<int>(std::clamp<long long>(accrued, 0, FreeCoinRoom(*wallet)));
            PrefsStore::SetString(kFreeCoinRefreshKey, "");
            GrantFreeCoins(*wallet, add);
            UpdateCoinText();
        }
    }
    if (wallet->curCoinAmount < MinCoinAmount) {
        if (!freeCoinTimer.IsRunning() && isActiveAndEnabled()) {
            const DateTime now = TrustedClock::Now();
            nextFreeCoinTime = now.AddSeconds(AddOneCoinSecond);
            PrefsEncoding::SaveTime(kFreeCoinRefreshKey, now);
            freeCoinTimer = StartRoutine(IFreeCoinTimer());
        }
    } else {
        freeCoinTimer.Stop();
        if (Text* text = nextCoinTimeText.Get()) text->SetText("");
    }
}

Routine MainMenu::IFreeCoinTimer() {
    while (CoinCtrl::sInstance && CoinCtrl::sInstance->curCoinAmount < MinCoinAmount) {
        CoinCtrl& wallet = *CoinCtrl::sInstance;
        const DateTime now = TrustedClock::Now();
        const int left = static_cast<int>((nextFreeCoinTime - now).TotalSeconds());
        const int count = left >= 0 ? 1 : -left / AddOneCoinSecond + 1;
        const int shown = std::max(0, left);
        if (shown == 0) {
            GrantFreeCoins(wallet, static_cast<int>(std::clamp<long long>(count, 0, FreeCoinRoom(wallet))));
            UpdateCoinText();
            PrefsEncoding::SaveTime(kFreeCoinRefreshKey, now);
            // One second more than the interval: the countdown shows the full interval once it has ticked.
            nextFreeCoinTime = now.AddSeconds(AddOneCoinSecond + 1);
        }
        if (Text* text = nextCoinTimeText.Get())
            text->SetText(Replace(LanguageCtrl::GetWordByKey(TextKeys::kFreeIn), std::string(TextKeys::kTimePlaceholder), std::to_string(shown)));
        if (wallet.curCoinAmount >= MinCoinAmount) break;
        co_await WaitSeconds{kTimerStep};
    }
    if (Text* text = nextCoinTimeText.Get()) text->SetText("");
}

// ---- Item cooldowns ---------------------------------------------------------------------------------

void MainMenu::CheckItemBtn() {
    itemCDTimer.Stop();
    CoinCtrl* wallet = CoinCtrl::sInstance;
    if (!wallet) return;
    const int items[] = {CoinCtrl::WALL_ITEM, CoinCtrl::SHAKE_ITEM};
    for (int item : items) {
        const std::size_t index = static_cast<std::size_t>(item - 1);
        if (index < itemFreeRedPoint.size()) {
            if (GameObject* marker = itemFreeRedPoint[index].Get()) marker->SetActive(wallet->IsItemCanFreeUse(item));
        }
        if (wallet->IsInItemCD(item)) {
            if (!itemCDTimer.IsRunning() && isActiveAndEnabled()) itemCDTimer = StartRoutine(IItemCDTimer());
        } else if (index < itemCDTextList.size() && itemCDTextList[index]) {
            itemCDTextList[index]->SetText("");
        }
    }
}

// One step of the item-cooldown texts; false when neither item is in its timed period.
bool MainMenu::UpdateItemCD() {
    const CoinCtrl* wallet = CoinCtrl::sInstance;
    if (!wallet) return false;
    bool anyActive = false;
    const std::pair<int, Handle<Button>*> items[] = {{CoinCtrl::WALL_ITEM, &wallBtn}, {CoinCtrl::SHAKE_ITEM, &shakeBtn}};
    for (const auto& [item, button] : items) {
        const bool active = wallet->IsInItemCD(item);
        anyActive = anyActive || active;
        if (Button* b = button->Get()) b->SetInteractable(!active);
        const std::size_t index = static_cast<std::size_t>(item - 1);
        Text* text = index < itemCDTextList.size() ? itemCDTextList[index].Get() : nullptr;
        if (!text) continue;
        text->SetText(active ? Replace(LanguageCtrl::GetWordByKey(TextKeys::kItemCooldown), std::string(TextKeys::kTimePlaceholder),
                                       std::to_string(wallet->GetItemCDOverTime(item))) + "s"
                             : "");
    }
    return anyActive;
}

Routine MainMenu::IItemCDTimer() {
    while (UpdateItemCD())
        co_await WaitSeconds{kTimerStep};
}
