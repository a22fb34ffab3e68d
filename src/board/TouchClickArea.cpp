/*
 * Turns a tap into a dropped coin or an out-of-coins panel, and runs a hint that blinks while the
 * player is idle. Both halves share clickTime: a tap sets it, a routine started in Start compares
 * it with the clock once a second, and a finished round of blinks sets it again. A tap that can
 * drop a coin charges it, refreshes the menu and writes the board save within the same call.
 */
#include "board/TouchClickArea.h"

#include "board/CoinManager.h"
#include "board/CoinSpawner.h"
#include "board/SaveManager.h"
#include "core/GameMain.h"
#include "economy/CoinCtrl.h"
#include "luckydraw/LuckyDrawShowPanel.h"
#include "menus/MainMenu.h"
#include "menus/NewbieCtrl.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/WorldPointerEvent.h"
#include "ui/LanguageCtrl.h"
#include "ui/MessageBox.h"

namespace {

constexpr int kOutOfCoinsWord = 604;
constexpr int kInvitationEvery = 3;  // every third empty-purse tap may invite to the lucky draw
constexpr int kHintBlinks = 4;
constexpr float kHintHalfBlink = 0.5f;

}  // namespace

void TouchClickArea::Read(const ComponentData& data) {
    saveManager = data.GetRef<SaveManager>("saveManager");
    coinSpawner = data.GetRef<CoinSpawner>("coinSpawner");
    coinManager = data.GetRef<CoinManager>("coinManager");
    tapHereObj = data.GetObjectRef("tapHereObj");
}

void TouchClickArea::Start() {
    ShowHint(false);
    StartRoutine(ICheckTapHere());
}

void TouchClickArea::OnPointerClick(const WorldPointerEvent& event) {
    if (!coinSpawner) {
        Debug::LogError("You need to assign a coin spawner!");
        return;
    }
    // Set before the manager and wallet are looked up, so a tap that drops nothing still restarts
    // the quiet spell.
    clickTime = Time::time();
    ShowHint(false);

    CoinManager* manager = coinManager ? coinManager.Get() : CoinManager::sInstance;
    CoinCtrl* wallet = CoinCtrl::sInstance;
    if (!manager || !wallet) return;
    if (manager->CanSpawnCoin()) {
        GameMain::Upload103("push_coins_cost", "", "", "");
        wallet->AddGameActivityCoinAmount();
        coinSpawner->SpawnCoin(event.worldPosition);
        manager->RemoveCoin();
        NewbieCtrl::FinishStep(1);
        if (manager->mainMenu) manager->mainMenu->UpdateUI();
        // Comes after SpawnCoin so that the write can include the new piece's record.
        if (saveManager) saveManager->saveCoinData();
    } else if (wallet->curCoinAmount == 0) {
        OnOutOfCoins();
    }
}

void TouchClickArea::OnOutOfCoins() {
    // Counted before the advert check, so taps that end in the message also move the count on:
    // taps 3, 6 and 9 are the ones that may invite.
    ++showCount;
    CoinCtrl* wallet = CoinCtrl::sInstance;
    if (wallet->watchAdAddCoinRemainCount <= 0) {
        MessageBox::ShowMessage(LanguageCtrl::GetWordByKey(kOutOfCoinsWord));
        return;
    }
    CoinManager* manager = coinManager ? coinManager.Get() : CoinManager::sInstance;
    MainMenu* menu = manager ? manager->mainMenu.Get() : nullptr;
    if (!menu) return;
    if (showCount % kInvitationEvery == 0 && GameMain::IsMoneyModel() && CoinCtrl::IsUnlockActivity(2) &&
        LuckyDrawShowPanel::IsShowLDRecommendPanel())
        menu->ShowLDRecommendPanel();
    else
        menu->OpenBuyCoinPanel();
}

// ---- Tap-here hint ----------------------------------------------------------------------------------

Routine TouchClickArea::ICheckTapHere() {
    while (true) {
        co_await WaitSeconds{1.0f};
        // clickTime starts at -100, so without a tap the first check, about one second in, already
        // passes the 30 second limit and the hint blinks early.
        if (Time::time() - clickTime > kQuietSeconds)
            StartTapHereTimer();
        else
            StopTapHereTimer();
    }
}

void TouchClickArea::StartTapHereTimer() {
    // The check keeps passing while the hint blinks, so this guard prevents a second blinking
    // routine.
    if (!tapHereTimer.IsRunning()) tapHereTimer = StartRoutine(IShowTapHere());
}

void TouchClickArea::StopTapHereTimer() {
    if (!tapHereTimer.IsRunning()) return;
    tapHereTimer.Stop();
    ShowHint(false);
}

Routine TouchClickArea::IShowTapHere() {
    for (int i = 0; i < kHintBlinks; ++i) {
        ShowHint(true);
        co_await WaitSeconds{kHintHalfBlink};
        ShowHint(false);
        co_await WaitSeconds{kHintHalfBlink};
    }
    // Four blinks of 2 x 0.5 s take about 4 s; restarting the quiet spell here leaves another 30 s
    // before the next round.
    clickTime = Time::time();
}

void TouchClickArea::ShowHint(bool show) {
    if (tapHereObj) tapHereObj->SetActive(show);
}
