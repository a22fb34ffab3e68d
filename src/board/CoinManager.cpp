// The board controller. Besides wiring the board's parts it runs three paced procedures as Routines:
// slot prize drops (one piece every 0.2 s, held while a side game pauses the board), reward forwarding
// to the cash-out service (at most one request per frame and per rewardWaitTime of trusted time, since
// the service rate-limits its callers), and the balance refresh that follows the last of a burst of
// service answers by about 5 s. Each handle keeps at most one of its Routine running.
#include "board/CoinManager.h"

#include <string>

#include "board/Bumpers.h"
#include "board/CoinEffect.h"
#include "board/CoinShootCtrlBase.h"
#include "board/CoinSpawner.h"
#include "board/CollectBoxCtrl.h"
#include "board/EffectsManager.h"
#include "board/Pusher.h"
#include "board/SaveManager.h"
#include "core/GameMain.h"
#include "core/Log.h"
#include "core/PropCtrl.h"
#include "economy/CoinCtrl.h"
#include "menus/LockThemePanel.h"
#include "menus/MainMenu.h"
#include "menus/NewbieCtrl.h"
#include "money/LocalZorbit.h"
#include "money/ZorbitSDK.h"
#include "platform/clock/TimeSpan.h"
#include "platform/clock/TrustedClock.h"
#include "platform/engine/ComponentData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/store/PrefsStore.h"
#include "product/ProductRewardCtrl.h"
#include "ui/AudioManager.h"

// Set in Awake and again in Start. OnDestroy empties it only while it still points at the
// controller being destroyed.
CoinManager* CoinManager::sInstance = nullptr;

namespace {

constexpr const char* kPlayFieldTag = "CoinsPlayField";
constexpr float kResumeClearDelay = 2.0f;
constexpr float kStartLHJDelay = 2.0f;
constexpr float kPopSpacing = 0.2f;
// A paused drop routine looks at the flag once per second, so it can go on up to a second after
// ContinueGame.
constexpr float kPausePoll = 1.0f;
constexpr float kRefreshWindow = 5.0f;
constexpr float kBannerDelay = 1.2f;
constexpr int kLocalLedgerSource = 1;
// Catalogue ids of the item pieces the level and key rewards drop.
constexpr int kWallCoin = 37, kShakeCoin = 38, kNickelCoin = 39, kEggCoin = 40, kMouseCoin = 74,
              kExp1Coin = 75, kExp2Coin = 76, kSlotCoin = 77;
constexpr int kCashKind = 1, kCoinKind = 2;
constexpr int kProductShowFromClearAll = 2;

// Fetched anew at each use and tested for null, because the wallet may be missing, or may go away
// while a routine is waiting.
CoinCtrl* Wallet() {
    return CoinCtrl::sInstance;
}

}  // namespace

// A reference the scene leaves out stays an empty handle. Awake then looks for a play field and a
// main menu itself; the other parts are tested wherever they are used, and the step that needs a
// missing one is skipped.
void CoinManager::Read(const ComponentData& data) {
    saveManager = data.GetRef<SaveManager>("saveManager");
    effectsManager = data.GetRef<EffectsManager>("effectsManager");
    coinSpawner = data.GetRef<CoinSpawner>("coinSpawner");
    pushBar = data.GetRef<Pusher>("pushBar");
    bumperWall = data.GetRef<Bumpers>("bumperWall");
    collectBox = data.GetRef<CollectBoxCtrl>("collectBox");
    mainMenu = data.GetRef<MainMenu>("mainMenu");
    coinPlayField = data.GetObjectRef("coinPlayField");
    coinShootCtrl = data.GetRef<CoinShootCtrlBase>("coinShootCtrl");
    fruitAni = data.GetObjectRef("fruitAni");
    sweetAni = data.GetObjectRef("sweetAni");
    prizeAni = data.GetObjectRef("prizeAni");
    jacketPotAni = data.GetObjectRef("jacketPotAni");
    barAni = data.GetObjectRef("barAni");
    wallTextAni = data.GetObjectRef("wallTextAni");
    shakeTextAni = data.GetObjectRef("shakeTextAni");
    nickelTextAni = data.GetObjectRef("nickelTextAni");
    keyTextAni = data.GetObjectRef("keyTextAni");
}

// The board's parts reach the controller from their own Start, so it is registered before any Start.
void CoinManager::Awake() {
    sInstance = this;
    // The tag search is a fallback and does not override a play field named in the scene settings.
    if (!coinPlayField) coinPlayField = GameObject::FindWithTag(kPlayFieldTag);
    if (!mainMenu) mainMenu = MainMenu::sInstance;
    if (CoinCtrl* wallet = Wallet()) wallet->SetBoardLink(this);
}

void CoinManager::Start() {
    sInstance = this;
    isShootOpen = false;
    CoinCtrl* wallet = Wallet();
    // Linked again here for a wallet that did not exist yet when Awake ran.
    if (wallet) wallet->SetBoardLink(this);
    // The saved pieces must be loaded before TryLoadPreCoins, which takes an empty savedCoins as
    // the sign that the board needs its starting pieces.
    if (saveManager) saveManager->loadSavedCoinData();
    TryLoadPreCoins();
    // SetWallState places the wall without the rising movement and, if the item is still running,
    // starts the watch that lowers it later.
    if (bumperWall && wallet) bumperWall->SetWallState(wallet->IsOpenWallItem());
    // A clear-all cut short by the game stopping sweeps again.
    if (wallet && wallet->IsClearingCourt()) Invoke([this] { ClearAll(); }, kResumeClearDelay);
    // Starts the request spacing from now, so the first forwarded reward goes out no sooner than
    // rewardWaitTime after the board starts.
    lastAskTime = TrustedClock::Now();
    // Slot prizes still owed from an earlier board go on dropping; with none owed this leads
    // straight to StartLHJGame.
    PopReward();
    CheckNewTheme();
    // Started after CheckNewTheme, which has stored the current balance; the first look then
    // compares with that value and not with the initial 0.
    StartRoutine(IThemeCheck());
    if (NewbieCtrl* guide = NewbieCtrl::sInstance) guide->TryStartNewBie();
}

void CoinManager::OnDestroy() {
    if (CoinCtrl* wallet = Wallet()) wallet->ClearBoardLink(this);
    // If another controller has registered itself in the meantime, its pointer must survive this
    // one's end.
    if (sInstance == this) sInstance = nullptr;
}

// Needs a wallet with at least one coin and no menu panel on show. A missing menu does not block
// the shot, a missing wallet does.
bool CoinManager::CanSpawnCoin() const {
    const CoinCtrl* wallet = Wallet();
    if (!wallet || wallet->curCoinAmount <= 0) return false;
    return !(mainMenu && mainMenu->IsShowedPanel());
}

void CoinManager::RemoveCoin() {
    if (CoinCtrl* wallet = Wallet()) wallet->UseCoin();
}

// The common way back to the slot game: the end of a shooter run, of a pause, of the prize drops
// and of a clear-all all come through here.
void CoinManager::StartLHJGame() {
    if (mainMenu) mainMenu->StartLHJGame();
}

// ---- Shooter and pause ------------------------------------------------------------------------------

void CoinManager::PopShootReward() {
    // Set before the shooter is called, so IsShootState already answers true while the volleys are
    // being prepared. It stays true until StopShoot.
    isShootOpen = true;
    if (coinShootCtrl) coinShootCtrl->PopShootReward();
}

void CoinManager::StopShoot() {
    // Lowered before StartLHJGame, so that code asking IsShootState from there finds the shooting
    // over.
    isShootOpen = false;
    StartLHJGame();
}

void CoinManager::PauseGame() {
    // Besides stopping the pusher, this flag holds IPopReward between two pieces; the amounts
    // still owed stay in the wallet.
    pauseGame = true;
    if (pushBar) pushBar->Stop();
}

void CoinManager::ContinueGame() {
    pauseGame = false;
    if (pushBar) pushBar->Continue();
    StartLHJGame();
}

// One theme at a time: a balance that reaches two themes unlocks the next at the following check.
void CoinManager::CheckNewTheme() {
    // Stored before a theme is unlocked, so if the balance moves during the unlock, IThemeCheck
    // sees a difference at its next look and checks again.
    lastThemeBalance = LockThemePanel::PointsBalance();
    const int theme = LockThemePanel::GetUnLockThemeID();
    // A negative id means there is no theme to unlock now.
    if (theme < 0) return;
    LockThemePanel::UnlockTheme(theme);
    if (mainMenu) mainMenu->ShowUnlockThemePanel(theme);
}

// The points balance moves with rewards booked and with the cash-out service's answers; a look each
// second finds every change.
Routine CoinManager::IThemeCheck() {
    while (true) {
        co_await WaitSeconds{kThemeCheckSeconds};
        if (LockThemePanel::PointsBalance() != lastThemeBalance) CheckNewTheme();
    }
}

// ---- Clear-all --------------------------------------------------------------------------------------

void CoinManager::ClearAll() {
    if (CoinCtrl* wallet = Wallet()) wallet->StartClearCourt();
    // The collector box stays inactive for the whole sweep; EndClearAll brings it back.
    if (collectBox) collectBox->gameObject()->SetActive(false);
    if (pushBar) pushBar->ClearAll();
}

void CoinManager::ClearCoinObj() {
    if (coinPlayField) {
        for (Transform* child : coinPlayField->transform()->children()) {
            // The play field may have children that are not pieces; those without a CoinEffect are
            // left in place.
            if (child->gameObject()->GetComponent<CoinEffect>()) Object::Destroy(child->gameObject());
        }
    }
    // The records have to go along with the pieces: any left in savedCoins would keep
    // TryLoadPreCoins from laying out the starting pieces.
    if (saveManager) saveManager->ClearAll();
}

void CoinManager::TryLoadPreCoins() {
    if (saveManager && saveManager->savedCoins.empty()) saveManager->LoadPreCoins();
}

void CoinManager::EndClearAll() {
    TryForceShowProduct();
    if (collectBox) {
        // ClearAll left the box inactive, so it is switched on before it is told to move.
        collectBox->gameObject()->SetActive(true);
        collectBox->StartMove();
    }
    if (pushBar) pushBar->StartMove();
    Invoke([this] { DelayStartLHJ(); }, kStartLHJDelay);
}

void CoinManager::DelayStartLHJ() {
    StartLHJGame();
}

// ---- Forced product-prize visit ---------------------------------------------------------------------

void CoinManager::TryForceShowProduct() {
    // The forced visit happens in the money model alone and once per stored preference. The handle
    // keeps a second clear-all from starting another wait beside one already running.
    if (!GameMain::IsMoneyModel() || PrefsStore::GetInt(kFirstClearShowProductKey, 0) != 0) return;
    if (!productTimer.IsRunning()) productTimer = StartRoutine(ITryProductPanel());
}

// The level-up and key rewards of the sweep are taken first.
Routine CoinManager::ITryProductPanel() {
    while (mainMenu && (mainMenu->IsLevelUpPanelShown() || mainMenu->IsKeyRewardPanelShown()))
        co_await WaitSeconds{1.0f};
    co_await WaitSeconds{2.0f};
    ForceShowProduct();
}

void CoinManager::ForceShowProduct() {
    // Tested again because seconds or more may have passed since TryForceShowProduct looked, and
    // the preference may have been set in that time.
    if (PrefsStore::GetInt(kFirstClearShowProductKey, 0) != 0) return;
    // Written before the panel opens, so an interruption from here on does not lead to a second
    // forced visit.
    PrefsStore::SetInt(kFirstClearShowProductKey, 1);
    ProductRewardCtrl::UseForceCount();
    if (mainMenu) mainMenu->OnShowProductScene(kProductShowFromClearAll);
}

// ---- Slot prize drops -------------------------------------------------------------------------------

void CoinManager::PopReward() {
    // A running drop routine is stopped before a new one starts, otherwise two would drop pieces
    // side by side. Nothing owed is lost, since the amounts live in the wallet and the new routine
    // goes on from what remains.
    PopRewardTimer.Stop();
    PopRewardTimer = {};
    CoinCtrl* wallet = Wallet();
    // During a clear-all neither the drops nor the slot game start; the prizes stay in the wallet
    // until a later call.
    if (!wallet || wallet->IsClearingCourt()) return;
    if (wallet->lhjPopCashAmount > 0 || wallet->lhjPopCoinAmount > 0)
        PopRewardTimer = StartRoutine(IPopReward());
    else
        StartLHJGame();
}

// Cash pieces drop first, then coin pieces. With 3 cash and 2 coins owed, and each drop lowering
// its amount by one, the counter shows 3, 2, 1, 0 for cash and then 2, 1, 0 for coins.
Routine CoinManager::IPopReward() {
    // Without a spawner nothing can drop; the amounts stay for the next board.
    if (!coinSpawner) {
        Debug::LogWarning("CoinManager: no coin spawner, slot prizes wait for the next board");
        co_return;
    }
    // The loop does not lower the amount itself. It reads the wallet afresh on each pass, so it
    // also drops prizes added meanwhile and ends if the wallet disappears.
    while (Wallet() && Wallet()->lhjPopCashAmount > 0) {
        if (mainMenu) mainMenu->PlayRestCoinAni(kCashKind, Wallet()->lhjPopCashAmount);
        // The spawner may have gone during the wait of the previous pass, so the test at the top
        // is not enough.
        if (!coinSpawner) co_return;
        coinSpawner->PopCashCoin();
        // The pause is looked at after the drop: the piece of this pass has already been released,
        // and the next one is held back.
        while (pauseGame)
            co_await WaitSeconds{kPausePoll};
        co_await WaitSeconds{kPopSpacing};
    }
    if (mainMenu) mainMenu->PlayRestCoinAni(kCashKind, 0);
    while (Wallet() && Wallet()->lhjPopCoinAmount > 0) {
        if (mainMenu) mainMenu->PlayRestCoinAni(kCoinKind, Wallet()->lhjPopCoinAmount);
        if (!coinSpawner) co_return;
        coinSpawner->PopCoinCoin();
        while (pauseGame)
            co_await WaitSeconds{kPausePoll};
        co_await WaitSeconds{kPopSpacing};
    }
    if (mainMenu) mainMenu->PlayRestCoinAni(kCoinKind, 0);
    // Leaves the last piece a second before the slot game is started again.
    co_await WaitSeconds{1.0f};
    StartLHJGame();
}

// ---- Reward forwarding ------------------------------------------------------------------------------

void CoinManager::TryGetReward() {
    // Installations with the local ledger book everything here and now; the others go through the
    // paced routine. If that routine is already running, it finds the new id by itself, since it
    // looks at the queue on each pass.
    if (PropCtrl::IsSuperVersion3()) {
        FastGetReward();
        return;
    }
    if (!GetZorbitRewardTimer.IsRunning()) GetZorbitRewardTimer = StartRoutine(IGetRewardTimer());
}

void CoinManager::FastGetReward() {
    CoinCtrl* wallet = Wallet();
    LocalZorbit* ledger = LocalZorbit::Instance();
    if (!wallet) return;
    if (!ledger) {
        Debug::LogWarning("CoinManager: no local ledger, won rewards stay queued");
        return;
    }
    // The loop walks a copy, because RemoveZorbitReward takes ids out of the wallet's own list
    // during the walk.
    const std::vector<int> queued = wallet->rewardCacheList;
    for (int rewardID : queued) {
        ledger->LaunchEvent(
            rewardID, [](bool, const std::optional<RewardInCustomEvent>&) {}, kLocalLedgerSource);
        wallet->RemoveZorbitReward(rewardID);
        PropCtrl::GetRewardID(rewardID);
    }
}

// With a rewardWaitTime of 0.1 s, a request sent at 10.00 s blocks the next until 10.10 s; the
// limit itself already passes.
bool CoinManager::PoliceCheck() const {
    return TrustedClock::Now() - lastAskTime >= TimeSpan::FromSeconds(rewardWaitTime);
}

Routine CoinManager::IGetRewardTimer() {
    while (Wallet() && !Wallet()->rewardCacheList.empty()) {
        if (!PoliceCheck()) {
            // Waits a frame and tests again, leaving the queue untouched.
            co_await NextFrame{};
            continue;
        }
        CoinCtrl* wallet = Wallet();
        // There is no wait between this fetch and the removal below, so the wallet pointer and the
        // front id belong to the same moment.
        const int rewardID = wallet->rewardCacheList.front();
        // An id the reward table does not have could never be paid or removed: drop it, never resend it.
        if (rewardID < 1 || rewardID > CoinCtrl::MaxRewardID) {
            Debug::LogWarning("CoinManager: dropped queued reward id " + std::to_string(rewardID));
            wallet->rewardCacheList.erase(wallet->rewardCacheList.begin());
            continue;
        }
        ZorbitSDK* sdk = ZorbitSDK::Instance();
        // Without the service the remaining ids stay queued, and the next TryGetReward starts a
        // new routine for them.
        if (!sdk) break;
        // The answer can arrive after this controller is destroyed. The callback therefore holds a
        // handle, which it tests, and not a bare pointer.
        Handle<CoinManager> self(this);
        sdk->LaunchEvent(rewardID, [self](bool success, const std::optional<RewardInCustomEvent>& result) {
            if (self) self->OnLaunchBack(success, result);
        });
        Log::print("zorbit want", rewardID);
        // Removed on sending and not on the answer, so the next pass takes the following id and
        // does not send this one twice.
        wallet->RemoveZorbitReward(rewardID);
        PropCtrl::GetRewardID(rewardID);
        lastAskTime = TrustedClock::Now();
        co_await NextFrame{};
    }
    // Emptied at the end so that the next TryGetReward can start the routine again.
    GetZorbitRewardTimer = {};
}

void CoinManager::OnLaunchBack(bool, const std::optional<RewardInCustomEvent>&) {
    // The first answer after a quiet spell refreshes at once; one that follows within the window
    // is put off. With a refresh at 100 s, an answer at 103 s gives 3, which is not above 5, and
    // goes to the delayed path.
    if (Time::time() - updateTime > kRefreshWindow) {
        if (ZorbitSDK* sdk = ZorbitSDK::Instance()) sdk->UpdateUserInfo(nullptr);
        updateTime = Time::time();
        return;
    }
    // Each further answer sets the countdown back to the full 5 s, even while the routine is
    // running; this is what joins a burst into one refresh.
    delayTime = kRefreshWindow;
    if (!delayUpdateUserInfoTimer.IsRunning()) delayUpdateUserInfoTimer = StartRoutine(IDelayUpdateTime());
}

Routine CoinManager::IDelayUpdateTime() {
    // From 5 the countdown makes five passes of one second. Since OnLaunchBack may raise delayTime
    // during a wait, the value is read again on each pass.
    while (delayTime > 0.0f) {
        delayTime -= 1.0f;
        co_await WaitSeconds{1.0f};
    }
    delayTime = 0.0f;
    if (ZorbitSDK* sdk = ZorbitSDK::Instance()) sdk->UpdateUserInfo(nullptr);
    delayUpdateUserInfoTimer = {};
}

// ---- Fruit, super shake and item drops --------------------------------------------------------------

void CoinManager::AddNewFruit(int fruitID) {
    // The banner follows 1.2 s later, while the piece and the shaking start at once.
    Invoke([this] { ShowFruitAni(); }, kBannerDelay);
    if (coinSpawner) coinSpawner->PopFruit(fruitID);
    if (effectsManager) effectsManager->ShakeOnPlayFieldByFruit();
}

void CoinManager::AddSuperShake() {
    AudioManager::PlaySoundStatic("BombWhistle");
    // Uses the same 1.2 s delay as the fruit banner; the whistle, the drop and the shaking do not
    // wait for it.
    Invoke([this] { ShowPrizeAni(); }, kBannerDelay);
    if (coinSpawner) coinSpawner->PopSuperShake();
    if (effectsManager) effectsManager->ShakeOnPlayFieldBySuperShake();
}

// Like the item drops below, this turns an item into its catalogue id for the spawner. Without a
// spawner the request is dropped and not kept for later.
void CoinManager::PopWallCoin(int amount) {
    if (coinSpawner) coinSpawner->PopItemCoin(kWallCoin, amount);
}
void CoinManager::PopShakeCoin(int amount) {
    if (coinSpawner) coinSpawner->PopItemCoin(kShakeCoin, amount);
}
void CoinManager::PopNickelCoin(int amount) {
    if (coinSpawner) coinSpawner->PopItemCoin(kNickelCoin, amount);
}
void CoinManager::PopEggCoin(int amount) {
    if (coinSpawner) coinSpawner->PopItemCoin(kEggCoin, amount);
}
void CoinManager::PopMouseCoin(int amount) {
    if (coinSpawner) coinSpawner->PopItemCoin(kMouseCoin, amount);
}
void CoinManager::PopExp1Coin(int amount) {
    if (coinSpawner) coinSpawner->PopItemCoin(kExp1Coin, amount);
}
void CoinManager::PopExp2Coin(int amount) {
    if (coinSpawner) coinSpawner->PopItemCoin(kExp2Coin, amount);
}
void CoinManager::PopSlotCoin(int amount) {
    if (coinSpawner) coinSpawner->PopItemCoin(kSlotCoin, amount);
}
// Keys come with a level, so they have their own spawner call in place of a fixed catalogue id.
void CoinManager::PopKey(int keyLevel, int amount) {
    if (coinSpawner) coinSpawner->PopKey(keyLevel, amount);
}
void CoinManager::StartPopItem() {
    if (coinSpawner) coinSpawner->StartPopItem();
}

// ---- The HUD, for the economy -----------------------------------------------------------------------

void CoinManager::UpdateCoinText() {
    if (mainMenu) mainMenu->UpdateCoinText();
}
void CoinManager::CheckChestState() {
    if (mainMenu) mainMenu->CheckChestState();
}
void CoinManager::ShowLevelUpPanel() {
    if (mainMenu) mainMenu->ShowLevelUpPanel();
}
// Without a menu the answer is false, so a caller does not wait for a panel that cannot be there.
bool CoinManager::IsLevelUpPanelShown() const {
    return mainMenu && mainMenu->IsLevelUpPanelShown();
}
void CoinManager::TryShowNextBreakEgg() {
    if (mainMenu) mainMenu->TryShowNextBreakEgg();
}

// ---- Banners ----------------------------------------------------------------------------------------

void CoinManager::ShowBanner(const Handle<GameObject>& banner, float hideAfter) {
    if (!banner) return;
    banner->SetActive(true);
    Invoke(
        [banner] {
            // The handle is copied into the callback and tested again, because the banner object
            // may be destroyed before the time is up.
            if (banner) banner->SetActive(false);
        },
        hideAfter);
}

void CoinManager::ShowFruitAni() {
    ShowBanner(fruitAni, 1.0f);
}
// Comes in two steps: the banner appears 0.6 s after this call and hides 1 s later, 1.6 s after
// the call in all.
void CoinManager::ShowSweetAni() {
    if (sweetAni) Invoke([this] { ShowSweetAni2(); }, 0.6f);
}
void CoinManager::ShowSweetAni2() {
    ShowBanner(sweetAni, 1.0f);
}
void CoinManager::ShowPrizeAni() {
    ShowBanner(prizeAni, 1.0f);
}
void CoinManager::ShowJacketPotAni() {
    ShowBanner(jacketPotAni, 1.8f);
}
void CoinManager::ShowBarAni() {
    ShowBanner(barAni, 1.2f);
}
void CoinManager::ShowWallTextAni() {
    ShowBanner(wallTextAni, 1.2f);
}
void CoinManager::ShowShakeTextAni() {
    ShowBanner(shakeTextAni, 1.2f);
}
void CoinManager::ShowNickelTextAni() {
    ShowBanner(nickelTextAni, 1.2f);
}
void CoinManager::ShowKeyTextAni() {
    ShowBanner(keyTextAni, 1.2f);
}
